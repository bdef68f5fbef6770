// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/deduccion/apoyo_deduccion.h"
