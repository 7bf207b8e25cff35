#pragma once

#include <QString>

// The reason a file operation failed, as the system gave it, in French where we know the
// message: the C library's own texts come in English on most machines, in the middle of a
// French sentence otherwise.
QString SystemReason(const QString& reason);

// The same for an error number the system set (errno, or what posix_fallocate returns).
QString SystemReasonFor(int errorNumber);
