#include "infowindows/Ombrelixinfo.h"

#include "infowindows/ProjectPictures.h"
#include "platform/ControlRow.h"

#include <QStringList>

Ombrelixinfo::Ombrelixinfo()
    : Window(QStringLiteral("Ombrelixinfo.Ombrelixinfo"))
{ }

namespace Accessor {
::Ombrelixinfo* Ombrelixinfo()
{
    return ImplicitInstance<::Ombrelixinfo>(QStringLiteral("Ombrelixinfo.Ombrelixinfo"));
}
} // namespace Accessor

QString Ombrelixinfo::AboutText()
{
    // Seven lines: the third holds a single blank, the last is empty.
    static const QStringList lines {
        QStringLiteral("Ombrelix version 0.97"),
        QString(),
        QStringLiteral(" "),
        QString(),
        QStringLiteral("Générateur de fiche poisson en html."),
        QString(),
        QString(),
    };
    // Seven entries give six carriage returns, and since the last two entries are empty the text
    // ends in two of them after "html.".
    return lines.join(QLatin1Char('\r'));
}

void Ombrelixinfo::Layout()
{
    WindowProperties p;
    p.title = QStringLiteral("Informations sur Ombrelix");
    p.width = 299;
    p.height = 339;
    p.frame = WindowProperties::Frame::Floating;
    p.hasBackColor = true;
    p.backColor = QColor(0x3D, 0x0C, 0xCD);
    p.resizeable = false;
    p.liveResize = false;
    p.maximizeButton = false;
    p.minimizeButton = false;
    SetProperties(p);
}

void Ombrelixinfo::CreateControls()
{
    _CreateControls0();
}

void Ombrelixinfo::_CreateControls0()
{
    BuildControls(this,
        {
            ControlRow::canvas(QStringLiteral("Canvas1")).at(93, 14, 114, 126).tab(0).picture(&ProjectPictures::zol2),
            ControlRow::label(QStringLiteral("StaticText1"))
                .at(28, 163, 243, 121)
                .caption(AboutText())
                .tab(1)
                .align(1)
                .color(0xFFFFFF)
                .wrap()
                .disabled()
                .font(QStringLiteral("arial"), 12),
            ControlRow::push(QStringLiteral("PushButton1"))
                .at(75, 296, 148, 29)
                .caption(QStringLiteral("fermer"))
                .tab(2)
                .font(QStringLiteral("System"), 12)
                .onAction(handler(&Ombrelixinfo::PushButton1_Action)),
        });
}

void Ombrelixinfo::PushButton1_Action()
{
    Accessor::Ombrelixinfo()->Close();
}
