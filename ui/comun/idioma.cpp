// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/idioma.h"

#include <clocale>

#include <wx/translation.h>
#include <wx/uilocale.h>

bool usar_idioma_del_escritorio() {
    const bool con_idioma = wxUILocale::UseDefault();
    // Numbers stay as they are written everywhere else in the program ("1.5", no grouping),
    // whatever the desktop's convention.
    std::setlocale(LC_NUMERIC, "C");
    if (!wxTranslations::Get())
        wxTranslations::Set(new wxTranslations);
    wxTranslations::Get()->AddStdCatalog();
    return con_idioma;
}
