/*
 * Fills lista_titulos, the pool from which ejecutar_palabra_oculta has its message boxes drawn.
 * The titles are copied from a constant table into the window's own list, and each box then picks
 * an entry at random, so one title can come up many times. This has to run before the word is
 * typed, since the pick takes a remainder by the list's size and an empty list would mean dividing
 * by zero.
 */
#include "ui/main/eventos.h"

// Titles shown one per box by the hidden word "666": made-up heavy metal songs, each framed by
// tabs so the message box gives them some air.
void eventos::cargar_titulos() {
    // Titles can be added or removed freely, as long as one remains: the pick adapts to the size.
    // With these 51 entries, rand() % 51 gives 0 to 50. The texts keep to plain ASCII, without
    // accents, so their conversion to wxString does not depend on the locale.
    static const char* const titulos[] = {
        "\tTrueno en la tabla de verdad\t",    "\tLa bestia del modus ponens\t",
        "\tCabalgando el bicondicional \t",    "\tNoche de tautologias\t",
        "\tContradiccion eterna\t",            "\tEl negador de almas \t",
        "\tMartillo de De Morgan\t",           "\tFuego en las premisas\t",
        "\tReina de las contingencias\t",      "\tEl silogismo maldito \t",
        "\tHijos de la disyuncion\t",          "\tAcero y proposiciones\t",
        "\tLa implicacion del abismo\t",       "\tGuerreros del tercero excluido \t",
        "\tTormenta de variables\t",           "\tLegion de conectivas\t",
        "\tEl juicio final es verdadero\t",    "\tCadenas de conjunciones \t",
        "\tSombras del contraejemplo\t",       "\tRitual del doble negador\t",
        "\tMas alla de la validez\t",          "\tEl grito del axioma \t",
        "\tCorona de inferencias\t",           "\tNavegantes del absurdo\t",
        "\tEl templo de la deduccion\t",       "\tRelampagos sobre Aristoteles \t",
        "\tLa cripta de los cuantificadores\t", "\tFalso hasta la muerte\t",
        "\tVerdadero por siempre\t",           "\tEl valle de las paradojas \t",
        "\tLa espada de Ockham\t",             "\tHimno de la reduccion al absurdo\t",
        "\tEl mentiroso de Creta\t",           "\tCaballeros de la tabla redonda de verdad \t",
        "\tLluvia de premisas\t",              "\tEl eco de Boole\t",
        "\tDisyuncion exclusiva o muerte\t",   "\tMarcha de los operadores \t",
        "\tLa torre de sub-expresiones\t",     "\tInvocando a Frege\t",
        "\tEl demonio de la contrapositiva\t", "\tDieciseis variables de furia \t",
        "\tTierra de nadie logica\t",          "\tEl ultimo teorema\t",
        "\tRayo de consecuencia\t",            "\tLa prueba de fuego \t",
        "\tCementerio de falacias\t",          "\tEl circulo vicioso\t",
        "\tAlas de modus tollens\t",           "\tEl despertar del razonamiento \t",
        "\tRugido del conjunto vacio\t",
    };
    // assign replaces the former contents, so a second call leaves the same list and not a doubled
    // one.
    lista_titulos.assign(std::begin(titulos), std::end(titulos));
}
