#pragma once

#include <memory>

class FileType;

// The two file types the program declares: plain text, and its own card save file.
namespace FileTypes {

extern std::unique_ptr<FileType> pTextPlain;
extern std::unique_ptr<FileType> pOmbrelix;

// Makes and registers both, plain text first.
void _Initialize();

} // namespace FileTypes
