// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/conexiones.h"

// Turns one flag into Connect or Disconnect with the same arguments, since Disconnect finds a
// connection by matching them.
void conectar_evento(bool conectar, wxEvtHandler* fuente, wxEventType tipo,
                     wxObjectEventFunction manejador, wxEvtHandler* destino, int id) {
    if (conectar)
        fuente->Connect(id, tipo, manejador, nullptr, destino);
    else
        fuente->Disconnect(id, tipo, manejador, nullptr, destino);
}
