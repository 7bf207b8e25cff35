#include "cardfiles/CardSaveFile.h"

#include "platform/TextFunctions.h"

namespace CardSaveFile {

namespace {
    const QChar CR(0x0D);
    const QChar LF(0x0A);
} // namespace

QString SaveName(const QString& typedName)
{
    // The appended ".sav" guarantees a match, and since ".sav" is ASCII the byte cut
    // never splits a character.
    const QString t = typedName + QStringLiteral(".sav");
    const int p = InStrB(0, t, QStringLiteral(".sav"));
    return LeftB(t, p) + QStringLiteral("sav");
}

QString LineFromField(const QString& fieldText)
{
    // Every line break, a pasted CR LF pair included, becomes one CR: one pass, as the text
    // may be megabytes long.
    QString line(fieldText.size(), Qt::Uninitialized);
    QChar* out = line.data();
    const QChar* in = fieldText.constData();
    const QChar* const end = in + fieldText.size();
    while (in < end) {
        const QChar c = *in++;
        if (c == CR && in < end && *in == LF)
            ++in;
        *out++ = c == LF ? CR : c;
    }
    line.truncate(out - line.constData());
    return line;
}

QString FieldFromLine(const QString& line)
{
    QString text = line;
    text.replace(CR, LF);
    return text;
}

Lines LinesFromFields(const Lines& fields)
{
    Lines lines;
    for (size_t i = 0; i < fields.size(); ++i)
        lines[i] = LineFromField(fields[i]);
    return lines;
}

Lines FieldsFromLines(const QStringList& lines)
{
    Lines fields;
    for (size_t i = 0; i < fields.size() && qsizetype(i) < lines.size(); ++i)
        fields[i] = FieldFromLine(lines[qsizetype(i)]);
    return fields;
}

} // namespace CardSaveFile
