// The about panel's contents, apart from reading the photo.
#pragma once

class QFrame;
class QPixmap;

// The two lines listing the modes, as the panel shows them.
inline constexpr char ABOUT_MODES_TEXT[] =
    "Modes disponibles : Standard, Scientifique, Graphique, Programmeur, Calcul de la date.\n"
    "Convertisseurs : Devise, Volume, Longueur.";

// Fills the empty `panel`: the photo (none when `photo` is null) beside the name and
// the attribution line, and the modes under them. The labels are named "about_photo",
// "about_name", "about_copyright" and "about_modes".
void lay_out_about_panel(QFrame* panel, const QPixmap& photo);
