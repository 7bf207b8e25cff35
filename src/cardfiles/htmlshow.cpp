#include "cardfiles/htmlshow.h"

#include "app/Module1.h"
#include "platform/ControlRow.h"
#include "platform/Controls.h"
#include "platform/EditCommands.h"
#include "platform/FolderItem.h"

#include <vector>

htmlshow::htmlshow()
    : Window(QStringLiteral("htmlshow.htmlshow"))
{ }

namespace Accessor {
::htmlshow* htmlshow()
{
    return ImplicitInstance<::htmlshow>(QStringLiteral("htmlshow.htmlshow"));
}
} // namespace Accessor

namespace {

std::vector<ControlRow> htmlshowControls()
{
    return {
        ControlRow::viewer(QStringLiteral("HTMLViewer1")).at(0, 2, 825, 620).tab(0),
        ControlRow::push(QStringLiteral("PushButton1"))
            .at(656, 626, 149, 26)
            .caption(QStringLiteral("Fermer"))
            .tab(1)
            .onAction(handler(&htmlshow::PushButton1_Action)),
        ControlRow::edit(QStringLiteral("cheeck"))
            .at(109, 626, 328, 21)
            .tab(2, false)
            .colors(0xF30E34, 0xFFFFFF)
            .noFocusRing(),
        ControlRow::label(QStringLiteral("StaticText1"))
            .at(18, 626, 91, 21)
            .caption(QStringLiteral("Fiche poisson:"))
            .tab(3)
            .color(0x000000)
            .makeBold()
            .makeItalic(),
    };
}

// The view is read-only: copy and select-all act on it, cut, paste and clear leave it be.
void addEditHandlers(HTMLViewer* viewer)
{
    // The names are those of items in MenuBar1's Edit menu, so keep the two lists alike. The copy
    // and select-all lambdas hold the bare viewer pointer and must not outlive it.
    EditCommands::AddMenuHandler(viewer, QStringLiteral("EditCopy"), [viewer] { viewer->copy(); });
    EditCommands::AddMenuHandler(viewer, QStringLiteral("EditPaste"), [] {});
    EditCommands::AddMenuHandler(viewer, QStringLiteral("EditSelectAll"), [viewer] { viewer->selectAll(); });
    EditCommands::AddMenuHandler(viewer, QStringLiteral("EditCut"), [] {});
    EditCommands::AddMenuHandler(viewer, QStringLiteral("EditClear"), [] {});
}

} // namespace

void htmlshow::Layout()
{
    WindowProperties p;
    p.width = 825;
    p.height = 652;
    p.composite = true;
    p.title = QStringLiteral("HTML Viewer");
    p.closeButton = false;
    p.resizeable = false;
    p.liveResize = false;
    p.maximizeButton = false;
    SetProperties(p);
}

void htmlshow::CreateControls()
{
    _CreateControls0();
}

void htmlshow::_CreateControls0()
{
    for (const ControlRow& row : htmlshowControls()) {
        QObject* control = BuildControl(this, row);
        if (auto* viewer = qobject_cast<HTMLViewer*>(control))
            addEditHandlers(viewer);
    }
}

void htmlshow::PushButton1_Action()
{
    Accessor::htmlshow()->Close();
}

void htmlshow::Event_Open()
{
    // Find() looks a control up by its table name, so both controls must have been built by now.
    Find<EditField>(QStringLiteral("cheeck"))->SetText(Module1::thename);
    // A name that cannot lie in the program's folder gives no file, hence an empty view.
    Find<HTMLViewer>(QStringLiteral("HTMLViewer1"))->LoadPage(GetFolderItem(Module1::thename, 0));
}
