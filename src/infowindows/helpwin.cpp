#include "infowindows/helpwin.h"

#include "infowindows/ProjectPictures.h"
#include "platform/ControlRow.h"
#include "platform/StaticText.h"

#include <QStringList>

helpwin::helpwin()
    : Window(QStringLiteral("helpwin.helpwin"))
{ }

namespace Accessor {
::helpwin* helpwin()
{
    return ImplicitInstance<::helpwin>(QStringLiteral("helpwin.helpwin"));
}
} // namespace Accessor

// Each entry is one paragraph or one empty line. Neighbouring literals inside a single
// QStringLiteral merge into one entry, so a long paragraph has no break of its own and relies on
// the label's wrapping.
QString helpwin::HelpText()
{
    // Empty lines between the paragraphs; the first line keeps its trailing blank.
    static const QStringList lines {
        QStringLiteral("Aide pour Ombrelix. "),
        QString(),
        QStringLiteral("La fenêtre principale de Ombrelix contient les champs éditables."),
        QString(),
        QStringLiteral("Vous pouvez remplacer les textes par défaut, ou utiliser le bouton \"Clear\" pour les vider "
                       "tous (sauf le chemin de l'image, qui se modifie via le bouton \"Choisir le fichier image\")."),
        QString(),
        QStringLiteral("Tout texte qui apparait se retrouvera dans la fiche html qui sera créée dans le répertoire ou "
                       "se trouve le programme."),
        QString(),
        QStringLiteral("Le bouton \"Créer la fiche\" génère une fiche html."),
        QString(),
        QStringLiteral("Le nom du fichier est construit à partir du champ \"Nom du poisson\". L'image n'est pas "
                       "intégrée au fichier html et doit être placée dans le même répertoire que celui-ci. Attention "
                       "à ne pas utiliser de trop grosses images (640x480 suffit!)"),
        QString(),
        QStringLiteral("Les informations peuvent être sauvegardées dans un fichier texte (sauf le chemin de l'image "
                       "et la difficulté) pour servir de base à une autre fiche (bouton \"sauver\"). Ce fichier texte "
                       "peut donc également être lu (bouton \"Lire\"). Le fichier par défaut est \"ombrelix.sav\"."),
        QString(),
        QStringLiteral("Il est possible d'afficher le fichier html (bouton voir la fiche), mais l'afficheur intégré "
                       "a souvent de la peine à rendre le fichier correctement. Vérifiez avec un navigateur avant de "
                       "jeter la fiche!"),
    };
    // Fifteen entries give fourteen carriage returns; the last entry is a paragraph, so none
    // trails at the end.
    return lines.join(QLatin1Char('\r'));
}

void helpwin::Layout()
{
    WindowProperties p;
    p.title = QStringLiteral("Aide");
    p.width = 484;
    p.height = 504;
    p.frame = WindowProperties::Frame::Floating;
    p.hasBackColor = true;
    p.backColor = QColor(0xD4, 0xD4, 0xD4);
    p.resizeable = false;
    p.liveResize = false;
    p.maximizeButton = false;
    p.minimizeButton = false;
    SetProperties(p);
}

void helpwin::CreateControls()
{
    _CreateControls0();
}

void helpwin::_CreateControls0()
{
    BuildControls(this,
        {
            ControlRow::canvas(QStringLiteral("Canvas1")).at(174, 8, 136, 81).tab(0).picture(&ProjectPictures::help),
            ControlRow::push(QStringLiteral("PushButton1"))
                .at(162, 466, 160, 30)
                .caption(QStringLiteral("fermer"))
                .tab(2)
                .font(QStringLiteral("System"), 12)
                .onAction(handler(&helpwin::PushButton1_Action)),
            ControlRow::label(QStringLiteral("StaticText1"))
                .at(9, 101, 466, 353)
                .caption(HelpText())
                .tab(3)
                .align(1)
                .color(0x000000)
                .wrap()
                .font(QStringLiteral("System"), 0)
                .makeBold(),
        });
}

void helpwin::PushButton1_Action()
{
    Accessor::helpwin()->Close();
}
