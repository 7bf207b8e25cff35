#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// String helpers with the counting rules the card files rely on: the *B functions count
// the bytes of the UTF-8 form, the others count characters (Unicode code points, so a
// letter outside the BMP is one character, not two UTF-16 units).

// 1-based byte position of the first occurrence of find in text, 0 when absent. start is
// a 1-based byte position to search from; 0 or 1 search from the first byte.
int InStrB(int start, const QString& text, const QString& find);

// The text made of the first n bytes of text's UTF-8 form (all of it when n reaches past
// the end, the empty text when n <= 0). A leading U+FEFF is three of those bytes.
QString LeftB(const QString& text, int n);

// First / last n characters; empty for n <= 0, the whole text for n at or past its length.
QString Left(const QString& text, int n);
QString Right(const QString& text, int n);

// Number of characters.
int Len(const QString& text);

// The UTF-16 index reached by moving on chars characters from index at (at most to the end).
qsizetype CharsForward(QStringView text, qsizetype at, qsizetype chars);

// The text of UTF-8 bytes with every character kept: a leading U+FEFF stays (QString::fromUtf8
// drops it, and a name or a line would then lose a character). Bytes that are not valid UTF-8
// become U+FFFD.
QString TextFromUtf8(QByteArrayView bytes);

// The text of bytes read from a file. Bytes that hold a byte of 0x80 or more but no valid
// multi-byte UTF-8 sequence were almost surely written in the 8-bit encoding of older
// desktops, and are read as Windows-1252; any other bytes are read as TextFromUtf8 reads them,
// so a text in UTF-8 (or in ASCII, the same either way) is read as UTF-8, a stray bad byte
// in it becoming U+FFFD. Either way each byte below 0x80 is one character, the same.
QString TextFromFileBytes(QByteArrayView bytes);

// Windows-1252: one character per byte. Its five unassigned bytes, 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, are the control characters of those numbers, as in Latin-1 (and as browsers read them).
QString TextFromWindows1252(QByteArrayView bytes);
