#include "editor/Window1.h"

#include "app/Module1.h"
#include "editor/MenuBar1.h"
#include "editor/Window1Controls.h"
#include "infowindows/Ombrelixinfo.h"
#include "infowindows/ProjectPictures.h"
#include "infowindows/helpwin.h"
#include "platform/Controls.h"

Window1::Window1()
    : Window(QStringLiteral("Window1.Window1"))
{
}

namespace Accessor {
::Window1* Window1() { return ImplicitInstance<::Window1>(QStringLiteral("Window1.Window1")); }
} // namespace Accessor

void Window1::Layout()
{
    SetBackdrop(ProjectPictures::fond1());
    SetMenuBar(Accessor::MenuBar1());

    WindowProperties p;
    p.placement = WindowProperties::Placement::MainScreenCentred;
    p.width = 877;
    p.height = 626;
    p.minWidth = 64;
    p.minHeight = 64;
    p.maxWidth = 32000;
    p.maxHeight = 32000;
    p.frame = WindowProperties::Frame::Document;
    p.composite = true;
    p.hasBackColor = false;
    p.backColor = QColor(0xFF, 0xFF, 0xFF);
    p.title = QStringLiteral("Outil de génération de fiches poisson");
    p.visible = true;
    p.fullScreen = false;
    p.menuBarVisible = false;
    p.closeButton = false;
    p.resizeable = false;
    p.liveResize = false;
    p.maximizeButton = false;
    p.minimizeButton = false;
    p.macProcID = 0;
    SetProperties(p);
}

void Window1::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void Window1::_CreateControls0() { BuildControls(this, Window1Controls0()); }

void Window1::_CreateControls1() { BuildControls(this, Window1Controls1()); }

EditField* Window1::Field(const QString& name) const { return Find<EditField>(name); }

RadioButton* Window1::Difficulty(int index) const { return Find<RadioButton>(QStringLiteral("diffchoice"), index); }

FishCard Window1::Card() const
{
    FishCard card;
    for (int i = 0; i < FishCard::FieldCount; ++i)
        card.fields[size_t(i)] = Field(QString::fromLatin1(CardFieldNames[size_t(i)]))->Text();
    card.fliename = Field(QStringLiteral("fliename"))->Text();
    for (int i = 0; i < 5; ++i) {
        if (Difficulty(i)->Value()) {
            card.difficulty = i + 1;
            break;
        }
    }
    return card;
}

void Window1::SetCardFields(const std::array<QString, FishCard::FieldCount>& texts)
{
    for (int i = 0; i < FishCard::FieldCount; ++i)
        Field(QString::fromLatin1(CardFieldNames[size_t(i)]))->SetText(texts[size_t(i)]);
}

// ---- "Sauver" ---------------------------------------------------------------

void Window1::BevelButton5_Action()
{
}

// ---- "Lire" -----------------------------------------------------------------

void Window1::BevelButton6_Action()
{
}

// ---- "Import" ---------------------------------------------------------------

void Window1::BevelButton7_Action()
{
}

// ---- a difficulty button ----------------------------------------------------

void Window1::diffchoice_Action()
{
}

// ---- "Ombrelix Info" --------------------------------------------------------

void Window1::BevelButton1_Action()
{
    Accessor::Ombrelixinfo()->Show();
}

// ---- "Choisir le fichier image" ---------------------------------------------

void Window1::BevelButton2_Action()
{
}

// ---- "Créer la fiche html" --------------------------------------------------

void Window1::BevelButton3_Action()
{
}

// ---- "Voir la fiche" --------------------------------------------------------

void Window1::BevelButton4_Action()
{
}

// ---- "Aide" -----------------------------------------------------------------

void Window1::BevelButton8_Action()
{
    Accessor::helpwin()->Show();
}

// ---- "Clear" ----------------------------------------------------------------

void Window1::BevelButton9_Action()
{
}

// ---- "Quitter" --------------------------------------------------------------

void Window1::BevelButton10_Action()
{
}

// ---- the window opens -------------------------------------------------------

void Window1::Event_Open()
{
}
