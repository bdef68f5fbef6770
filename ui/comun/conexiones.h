// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout classes connect each event to its virtual handler in their constructor and
// disconnect it in their destructor, from one list: enlazar_eventos(true), then
// enlazar_eventos(false). They disconnect because their controls outlive the window's own part,
// and an event a control sent meanwhile would reach a handler of a window half destroyed.
#include <wx/defs.h>
#include <wx/event.h>

// Connects (`conectar`) or disconnects `manejador`, run on `destino`, to the events `tipo` of
// `fuente` with the id `id`.
void conectar_evento(bool conectar, wxEvtHandler* fuente, wxEventType tipo,
                     wxObjectEventFunction manejador, wxEvtHandler* destino, int id = wxID_ANY);
