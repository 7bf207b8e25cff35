/*
 * Keeps the two declared file types alive for the whole run, each built and registered by one
 * helper.
 */
#include "app/FileTypes.h"

#include "platform/FileType.h"

namespace FileTypes {

// Both are empty until _Initialize runs, and owned here until _ReleaseProgramValues resets them.
std::unique_ptr<FileType> pTextPlain;
std::unique_ptr<FileType> pOmbrelix;

namespace {
    void make(std::unique_ptr<FileType>& slot, const char* name, const char* extensions, const char* type,
        const char* creator)
    {
        slot = std::make_unique<FileType>();
        slot->SetName(QString::fromUtf8(name));
        slot->SetExtensions(QString::fromUtf8(extensions));
        slot->SetMacType(QString::fromUtf8(type));
        slot->SetMacCreator(QString::fromUtf8(creator));
        slot->Operator_Convert(); // registers it, all four attributes set
    }
} // namespace

void _Initialize()
{
    make(pTextPlain, "text/plain",
        ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt;.zol;.sav", "TEXT", "????");
    // ".sav" also ends the plain-text list, so the extension alone does not separate the types.
    make(pOmbrelix, "oxType", ".sav", "TEXT", "Ombrelix");
}

} // namespace FileTypes
