// The about panel, behind the "Parametres" entry: name, attribution, an optional
// photo and the list of modes. Built once; nothing in it ever changes.
#pragma once

#include <QPixmap>
#include <QString>

#include "ui/panel.h"

class QLabel;

// The two lines listing the modes, as the panel shows them.
inline constexpr char ABOUT_MODES_TEXT[] =
    "Modes disponibles : Standard, Scientifique, Graphique, Programmeur, Calcul de la date.\n"
    "Convertisseurs : Devise, Volume, Longueur.";

class AboutPanel : public Panel {
    Q_OBJECT

public:
    // Shows `photo` as it is; none when it is null.
    explicit AboutPanel(QPixmap photo, QWidget* parent = nullptr);

    // With the photo read from `photo_file` (none when it cannot be read).
    static AboutPanel* _build_settings_frame(const QString& photo_file, QWidget* parent = nullptr);

    // The photo as shown; null when there is none.
    QPixmap about_photo;

    QLabel* photo_label = nullptr;  // nullptr without a photo
    QLabel* name_label = nullptr;
    QLabel* copyright_label = nullptr;
    QLabel* modes_label = nullptr;
};
