#include "editor/Window1.h"

#include "app/Module1.h"
#include "cardfiles/CardPage.h"
#include "cardfiles/htmlshow.h"
#include "editor/MenuBar1.h"
#include "editor/Window1Controls.h"
#include "infowindows/ProjectPictures.h"
#include "platform/Controls.h"
#include "platform/FolderItem.h"
#include "platform/MsgBox.h"
#include "platform/TextOutputStream.h"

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
}

// ---- "Choisir le fichier image" ---------------------------------------------

void Window1::BevelButton2_Action()
{
}

// ---- "Créer la fiche html" --------------------------------------------------

namespace {

QString pageFailure(const QString& name, const QString& reason)
{
    return QStringLiteral("Impossible d'écrire la fiche « %1 » : %2").arg(name, reason);
}

} // namespace

void Window1::BevelButton3_Action()
{
    Module1::thename = CardPage::FileName(Field(QStringLiteral("np"))->Text());
    EditField* picture = Field(QStringLiteral("fliename"));
    picture->SetText(CardPage::PictureReference(picture->Text()));

    const QString name = Module1::thename;
    const FolderItem page = GetFolderItem(name, 0);
    if (!page.IsValid()) {
        MsgBox(pageFailure(
            name, QStringLiteral("ce nom ne peut pas servir de nom de fichier dans le dossier du programme")));
        return;
    }
    // Written whole beside the old page and renamed over it, so a failure leaves the old one.
    const auto out = page.ReplaceTextFile();
    if (!out) {
        MsgBox(pageFailure(name, page.LastError()));
        return;
    }
    for (const QString& line : CardPage::Lines(Card()))
        out->WriteLine(line);
    if (!out->Close()) {
        MsgBox(pageFailure(name, out->ErrorString()));
        return;
    }
    MsgBox(QStringLiteral(
        "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Ombrelix"));
    Module1::iscreated = true;
}

// ---- "Voir la fiche" --------------------------------------------------------

void Window1::BevelButton4_Action()
{
    Module1::thename = Field(QStringLiteral("np"))->Text() + QLatin1String(".html");
    if (!Module1::iscreated) {
        MsgBox(QStringLiteral("Impossible d'afficher une fiche que vous n'avez pas créé!!"));
        return;
    }
    if (Module1::thename == QLatin1String(".html")) {
        MsgBox(QStringLiteral("Désolé, mais je ne trouve aucune fiche à ce nom"));
        return;
    }
    MsgBox(QStringLiteral("L'outil de rendu HTML de Quarlen n'est pas très fiable. Si votre fiche s'affice bizarement, "
                          "vérifiez avec un vrai navigateur avant de la jetter !!"));
    Accessor::htmlshow()->Show();
}

// ---- "Aide" -----------------------------------------------------------------

void Window1::BevelButton8_Action()
{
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
