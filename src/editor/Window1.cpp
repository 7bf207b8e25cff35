#include "editor/Window1.h"

#include "app/Module1.h"
#include "cardfiles/CardPage.h"
#include "cardfiles/CardPageImporter.h"
#include "cardfiles/CardSaveFile.h"
#include "cardfiles/htmlshow.h"
#include "editor/MenuBar1.h"
#include "editor/Window1Controls.h"
#include "editor/diffchoice.h"
#include "infowindows/Ombrelixinfo.h"
#include "infowindows/ProjectPictures.h"
#include "infowindows/helpwin.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/FolderItem.h"
#include "platform/FolderItemDialog.h"
#include "platform/MsgBox.h"
#include "platform/TextFunctions.h"
#include "platform/TextInputStream.h"
#include "platform/TextLimits.h"
#include "platform/TextOutputStream.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

Window1::Window1()
    : Window(QStringLiteral("Window1.Window1"))
{ }

namespace Accessor {
::Window1* Window1()
{
    return ImplicitInstance<::Window1>(QStringLiteral("Window1.Window1"));
}
} // namespace Accessor

void Window1::Layout()
{
    SetBackdrop(ProjectPictures::fond1());
    SetMenuBar(Accessor::MenuBar1());

    WindowProperties p;
    p.placement = WindowProperties::Placement::MainScreenCentred;
    p.width = 877;
    p.height = 626;
    p.composite = true;
    p.title = QStringLiteral("Outil de génération de fiches poisson");
    p.closeButton = false;
    p.resizeable = false;
    p.liveResize = false;
    p.maximizeButton = false;
    p.minimizeButton = false;
    SetProperties(p);
}

void Window1::CreateControls()
{
    // Both tables must be built before any card is read or filled, because taillaqua and
    // nourriture come from the second one.
    _CreateControls0();
    _CreateControls1();
}

void Window1::_CreateControls0()
{
    BuildControls(this, Window1Controls0());
}

void Window1::_CreateControls1()
{
    BuildControls(this, Window1Controls1());
}

// Callers use the result without a null test, so a name passed here must be that of an edit row in
// the control tables.
EditField* Window1::Field(const QString& name) const
{
    return Find<EditField>(name);
}

// The five buttons share one name and differ by index, 0 to 4, one below the number they show.
RadioButton* Window1::Difficulty(int index) const
{
    return Find<RadioButton>(QStringLiteral("diffchoice"), index);
}

FishCard Window1::Card() const
{
    FishCard card;
    for (int i = 0; i < FishCard::FieldCount; ++i)
        card.fields[size_t(i)] = Field(QString::fromLatin1(CardFieldNames[size_t(i)]))->Text();
    card.fliename = Field(QStringLiteral("fliename"))->Text();
    // The first button found on decides: index 3 gives difficulty 4. With none on, the struct's
    // default 0 stays.
    for (int i = 0; i < 5; ++i) {
        if (Difficulty(i)->Value()) {
            card.difficulty = i + 1;
            break;
        }
    }
    return card;
}

// The texts must follow the order of CardFieldNames, as those from Cut() do. An empty entry
// empties its control.
void Window1::SetCardFields(const std::array<QString, FishCard::FieldCount>& texts)
{
    for (int i = 0; i < FishCard::FieldCount; ++i)
        Field(QString::fromLatin1(CardFieldNames[size_t(i)]))->SetText(texts[size_t(i)]);
}

// ---- "Sauver" ---------------------------------------------------------------

void Window1::BevelButton5_Action()
{
    SaveAsDialog dialog;
    dialog.SetInitialDirectory(GetFolderItem(QString()));
    dialog.SetSuggestedFileName(QStringLiteral("ombrelix"));
    dialog.SetTitle(QStringLiteral("Sauver les paramètres de la fiche en cours dans le répertoire de l'application"));
    const FolderItem chosen = dialog.ShowModal();
    if (!chosen.IsValid()) {
        MsgBox(QStringLiteral("Aucun fichier sélectionné!"));
        return;
    }

    // A typed "truite" becomes "truite.sav", and "truite.sav.txt" is cut to "truite.sav". The
    // target is therefore rebuilt from the chosen folder and this name, and may differ from the
    // file the dialog returned.
    const QString name = CardSaveFile::SaveName(chosen.Name());
    const FolderItem target = chosen.Parent().Child(name);
    // Shows the full path when there is one, otherwise just the name. The two-argument arg() fills
    // both places in one pass, so a %2 inside a path is not replaced by the reason.
    const auto failed = [&](const QString& reason) {
        const QString shown = target.IsValid() ? QDir::toNativeSeparators(target.Path()) : name;
        MsgBox(QStringLiteral("Impossible d'enregistrer le fichier %1 : %2").arg(NamedInMessage(shown), reason));
    };
    if (!target.IsValid()) {
        failed(QStringLiteral("emplacement invalide"));
        return;
    }

    // Each field must be a single line before it is written, because reading back takes one line
    // per field by position; an unconverted break would shift the fields after it.
    const CardSaveFile::Lines lines = CardSaveFile::LinesFromFields(Card().fields);
    // Written beside the target and renamed over it on Close(), so a failed save leaves an
    // older card file whole (in a folder that takes no new file, written in place).
    const auto stream = target.ReplaceTextFile();
    if (!stream) {
        failed(target.LastError());
        return;
    }
    for (const QString& line : lines)
        stream->WriteLine(line);
    // The writes above are not checked one by one; the result of Close() decides whether the save
    // succeeded.
    if (!stream->Close())
        failed(stream->ErrorString());
}

// ---- "Lire" and "Import" ---------------------------------------------------

namespace {

// What "Lire" and "Import" say of a file that would put more into a field than it holds.
QString tooLargeForFields(const QString& shownName)
{
    return QStringLiteral("Impossible de lire le fichier %1 : il est trop grand pour la fiche, dont un champ contient "
                          "au plus %2 caractères. Aucun champ n'a été modifié.")
        .arg(NamedInMessage(shownName), QLocale(QLocale::French).toString(qlonglong(TextLimits::FieldChars)));
}

// What "Lire" and "Import" say of a file they could not read.
QString unreadable(const QString& shownName, const QString& reason)
{
    return QStringLiteral("Impossible de lire le fichier %1 : %2. Aucun champ n'a été modifié.")
        .arg(NamedInMessage(shownName), reason);
}

// A file larger than any card is not even read: it would only fill the memory.
bool tooLargeToRead(const FolderItem& file)
{
    return QFileInfo(file.Path()).size() > TextLimits::CardFileBytes;
}

bool fitFields(const std::array<QString, FishCard::FieldCount>& texts)
{
    return std::all_of(
        texts.cbegin(), texts.cend(), [](const QString& text) { return text.size() <= TextLimits::FieldChars; });
}

} // namespace

// ---- "Lire" -----------------------------------------------------------------

void Window1::BevelButton6_Action()
{
    OpenDialog dialog;
    dialog.SetInitialDirectory(GetFolderItem(QString()));
    dialog.SetTitle(QStringLiteral("Chargez un fichier de sauvegarde Ombrelix (*.sav)"));
    const FolderItem chosen = dialog.ShowModal();
    if (!chosen.IsValid()) {
        MsgBox(QStringLiteral("Aucun fichier sélectionné!"));
        return;
    }
    if (InStrB(0, chosen.Name(), QStringLiteral(".sav")) == 0) {
        MsgBox(QStringLiteral("Etes -vous certains d'avoir cliqué sur le bon fichier? Ombrelix est incapable "
                              "d'utiliser des fichiers de sauvegarde autre que les siens (extension *.sav)! Merci "
                              "de choisir un fichier Ombrelix la prochaine fois. Ce dialogue va se fermer."));
        return;
    }

    const QString shownName = QDir::toNativeSeparators(chosen.Path());
    BusyCursor busy;
    if (tooLargeToRead(chosen)) {
        MsgBox(tooLargeForFields(shownName));
        return;
    }
    const auto stream = chosen.OpenAsTextFile();
    if (!stream) {
        MsgBox(
            QStringLiteral("Impossible de lire le fichier %1 : %2").arg(NamedInMessage(shownName), chosen.LastError()));
        return;
    }
    // Exactly one line per field, whatever the file's length: a short file empties the
    // remaining fields, lines past the 20th are never read. Whether the file was saved on
    // Windows (CR LF ends every line) is decided from these 20 lines. All are read, and found
    // to fit, before any field changes, so a file that cannot be read leaves the card as it was.
    const QStringList lines = stream->ReadLines(FishCard::FieldCount);
    stream->Close();
    if (!stream->ErrorString().isEmpty()) {
        MsgBox(unreadable(shownName, stream->ErrorString()));
        return;
    }
    const std::array<QString, FishCard::FieldCount> texts = CardSaveFile::FieldsFromLines(lines);
    if (!fitFields(texts)) {
        MsgBox(tooLargeForFields(shownName));
        return;
    }
    SetCardFields(texts);
    MsgBox(QStringLiteral("Lecture des données terminées"));
}

// ---- "Import" ---------------------------------------------------------------

void Window1::BevelButton7_Action()
{
    MsgBox(QStringLiteral(
        "Le module d'importation essaie de récupérer les informations dans une fiche Ombrelix déjà sauvée en "
        "HTML. Il ne peut le faire que si la fiche a été créée avec une version de Ombrelix 0.97 ou postérieure. "
        "De plus, l'importation des champs n'est pas toujours parfaite et il sera le plus souvent nécessaire "
        "d'éditer le résultat. Ceci n'est pas considéré comme un bug! J'espère toutefois que cette "
        "fonctionalité vous sera utile."));

    OpenDialog dialog;
    dialog.SetInitialDirectory(GetFolderItem(QString()));
    dialog.SetTitle(
        QStringLiteral("Récupérer les données d'une fiche poisson Ombrelix, disponible sous forme de fichier HTML"));
    const FolderItem file = dialog.ShowModal();
    if (!file.IsValid()) {
        MsgBox(QStringLiteral("Aucun fichier sélectionné!"));
        return;
    }

    // Nothing is changed until the whole file has been read.
    BusyCursor busy;
    if (tooLargeToRead(file)) {
        MsgBox(tooLargeForFields(file.Name()));
        return;
    }
    std::unique_ptr<TextInputStream> in = file.OpenAsTextFile();
    if (!in) {
        MsgBox(unreadable(file.Name(), file.LastError()));
        return;
    }
    const QString page = in->ReadAll();
    in->Close();
    // A read that failed: the same message as a file that does not open.
    if (!in->ErrorString().isEmpty()) {
        MsgBox(unreadable(file.Name(), in->ErrorString()));
        return;
    }

    if (!CardPageImporter::IsCardPage(page)) {
        MsgBox(QStringLiteral(
            "Etes -vous certains d'avoir cliqué sur le bon fichier? Ombrelix est incapable d'importer des données "
            "de fichiers HTML autre que les fiches créées par ses soins. Tout autre fichier ( HTML ou non ) ne "
            "donnerait qu'un texte sans queue ni tête - ce qui ne donnerait pas un beau poisson, juste des "
            "arrêtes!"));
        return;
    }

    const std::array<QString, FishCard::FieldCount> texts = CardPageImporter::Cut(page);
    if (!fitFields(texts)) {
        MsgBox(tooLargeForFields(file.Name()));
        return;
    }
    SetCardFields(texts);
    MsgBox(QStringLiteral("Lecture des données terminées"));
}

// ---- a difficulty button ----------------------------------------------------

void Window1::diffchoice_Action()
{
    // One handler serves the five buttons: the one that was clicked is the one to turn on.
    // Its group turns the others off; setting it programmatically raises no further event.
    auto* source = qobject_cast<diffchoice*>(EventSource());
    // The cast gives null when the event did not come from a difficulty button, and then nothing
    // changes.
    if (!source)
        return;
    if (RadioButton* element = Difficulty(source->Index()))
        element->SetValue(true);
}

// ---- "Ombrelix Info" --------------------------------------------------------

void Window1::BevelButton1_Action()
{
    Accessor::Ombrelixinfo()->Show();
}

// ---- "Choisir le fichier image" ---------------------------------------------

void Window1::BevelButton2_Action()
{
    OpenDialog dialog;
    dialog.SetInitialDirectory(GetFolderItem(QString(), 0));
    dialog.SetTitle(QStringLiteral("Chargez un fichier image"));
    const FolderItem picture = dialog.ShowModal();
    if (!picture.IsValid()) {
        MsgBox(QStringLiteral("Aucun fichier sélectionné!"));
        return;
    }
    // The page refers to the picture by name, relative to the program's folder.
    Field(QStringLiteral("fliename"))->SetText(picture.Name());
}

// ---- "Créer la fiche html" --------------------------------------------------

namespace {

QString pageFailure(const QString& name, const QString& reason)
{
    return QStringLiteral("Impossible d'écrire la fiche %1 : %2").arg(NamedInMessage(name), reason);
}

} // namespace

void Window1::BevelButton3_Action()
{
    // For a fish named Guppy the page is Guppy.html. The name is stored before writing is tried,
    // so a failed attempt leaves it set too.
    Module1::thename = CardPage::FileName(Field(QStringLiteral("np"))->Text());
    EditField* picture = Field(QStringLiteral("fliename"));
    // This changes the control itself, before Card() reads it for the page: guppy.jpg becomes
    // ./guppy.jpg in both. It has to stay ahead of the writing loop, or the page would hold the
    // bare name.
    picture->SetText(CardPage::PictureReference(picture->Text()));

    const QString name = Module1::thename;
    const FolderItem page = GetFolderItem(name, 0);
    if (!page.IsValid()) {
        MsgBox(pageFailure(
            name, QStringLiteral("ce nom ne peut pas servir de nom de fichier dans le dossier du programme")));
        return;
    }
    // Written whole beside the old page and renamed over it, so a failure leaves the old one
    // (in a folder that takes no new file, written in place).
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
    // Reached only after a successful Close(), so a failed write does not unlock the view command.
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
    // A page of megabytes takes the view seconds to lay out.
    BusyCursor busy;
    Accessor::htmlshow()->Show();
}

// ---- "Aide" -----------------------------------------------------------------

void Window1::BevelButton8_Action()
{
    Accessor::helpwin()->Show();
}

// ---- "Clear" ----------------------------------------------------------------

void Window1::BevelButton9_Action()
{
    // The hint texts do not come back: a cleared card is empty. The picture name stays.
    static const char* const cleared[] = { "np", "ns", "nf", "nd", "dscp", "fam", "syn", "tp", "orig", "temp", "ph",
        "dur", "zv", "desc", "vie", "comp", "repro", "dip", "taillaqua", "nourriture" };
    for (const char* name : cleared)
        Field(QString::fromLatin1(name))->SetText(QString());
    // Index 2 is the button showing 3, so a cleared card has difficulty 3, not 0.
    Difficulty(2)->SetValue(true);
    // Locks the view command again until a page is next written; the files already on disk stay.
    Module1::iscreated = false;
}

// ---- "Quitter" --------------------------------------------------------------

void Window1::BevelButton10_Action()
{
    // Nothing is asked and nothing is saved.
    Quit(0);
}

// ---- the window opens -------------------------------------------------------

void Window1::Event_Open()
{
    // A new window starts with the view command refused, even if pages from an earlier run lie in
    // the folder.
    Module1::iscreated = false;
}
