#include "platform/TextOutputStream.h"
#include "platform/SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a plain or replacing stream gathers before it passes it to the system.
constexpr qsizetype WriteChunk = 64 * 1024;

// Writes every byte, from offset (or from the file's position when offset is negative).
// Gives 0 or the error number; written counts the bytes that went out.
int writeAll(int fd, const QByteArray& bytes, off_t offset, qsizetype& written)
{
    written = 0;
    while (written < bytes.size()) {
        const char* data = bytes.constData() + written;
        const size_t left = size_t(bytes.size() - written);
        const ssize_t n = offset < 0 ? ::write(fd, data, left) : ::pwrite(fd, data, left, offset + off_t(written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0) // a regular file takes at least one byte or says why not
            return EIO;
        written += n;
    }
    return 0;
}

// 0, or why what was written may not be on the disk. A file system that cannot sync says so
// with EINVAL: nothing to report then.
int syncToDisk(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == EROFS ? 0 : errno;
    }
    return 0;
}

// 0, or the error a network file system may keep for the close. After EINTR the descriptor
// is closed all the same on Linux.
int closeFile(int fd)
{
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// posix_fallocate's answers for a file system that keeps no room in advance. EBADF is the C
// library's stand-in, which must read the file to reserve room, refusing a file we could
// only open for writing.
bool cannotReserve(int error)
{
    return error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL || error == ENOSYS || error == EBADF;
}

} // namespace

TextOutputStream::TextOutputStream(Kind kind, int fd, const QByteArray& target, const QByteArray& temporary)
    : m_kind(kind)
    , m_fd(fd)
    , m_target(target)
    , m_temporary(temporary)
{ }

TextOutputStream::~TextOutputStream()
{
    if (m_closed)
        return;
    switch (m_kind) {
    case Kind::Plain:
        // As a file closed without a word: what was written goes out.
        if (!m_failed)
            writePending();
        ::close(m_fd);
        break;
    case Kind::Replacing:
        ::close(m_fd);
        ::unlink(m_temporary.constData());
        break;
    case Kind::InPlace:
        ::close(m_fd); // nothing was written yet
        break;
    }
}

void TextOutputStream::WriteLine(const QString& text)
{
    if (m_closed || m_failed)
        return;
    m_pending += text.toUtf8();
    m_pending += '\n';
    if (m_kind != Kind::InPlace && m_pending.size() >= WriteChunk)
        writePending();
}

void TextOutputStream::writePending()
{
    qsizetype written = 0;
    const int error = writeAll(m_fd, m_pending, -1, written);
    m_pending.clear();
    if (error != 0)
        fail(error);
}

void TextOutputStream::fail(int errorNumber, bool damaged)
{
    m_failed = true;
    m_error = SystemReasonFor(errorNumber);
    if (damaged)
        m_error += QStringLiteral(" ; le fichier existant est peut-être incomplet");
}

bool TextOutputStream::Close()
{
    if (m_closed)
        return !m_failed;
    m_closed = true;
    switch (m_kind) {
    case Kind::Plain: {
        if (!m_failed)
            writePending();
        const int error = closeFile(m_fd);
        if (!m_failed && error != 0)
            fail(error);
        return !m_failed;
    }
    case Kind::Replacing:
        return closeReplacing();
    case Kind::InPlace:
        return closeInPlace();
    }
    return false;
}

// The new file goes to the disk whole before it takes the old one's place; on any failure
// it goes, and the old file stays as it was.
bool TextOutputStream::closeReplacing()
{
    if (!m_failed)
        writePending();
    if (!m_failed) {
        if (const int error = syncToDisk(m_fd))
            fail(error);
    }
    const int closed = closeFile(m_fd);
    if (!m_failed && closed != 0)
        fail(closed);
    if (!m_failed && ::rename(m_temporary.constData(), m_target.constData()) != 0)
        fail(errno);
    if (m_failed)
        ::unlink(m_temporary.constData());
    return !m_failed;
}

// Room for the whole new text first: when the disk has none, the old file is left as it was.
// Then the text over the old one, and the file cut to its length.
bool TextOutputStream::closeInPlace()
{
    const off_t length = off_t(m_pending.size());
    struct stat before = {};
    if (::fstat(m_fd, &before) != 0) {
        fail(errno);
        ::close(m_fd);
        return false;
    }
    // A reservation or a first write that failed may still have lengthened the file (the
    // room it took before it ran out): the old length comes back, the old text is whole.
    const auto keepOld = [&](int error) {
        struct stat now = {};
        if (::fstat(m_fd, &now) == 0 && now.st_size > before.st_size)
            (void)::ftruncate(m_fd, before.st_size);
        fail(error);
        ::close(m_fd);
        return false;
    };

    if (length > 0) {
        int reserved;
        do
            reserved = ::posix_fallocate(m_fd, 0, length);
        while (reserved == EINTR);
        // A file system that cannot reserve room is written all the same; should the write
        // fail, the message says the old file may be incomplete.
        if (reserved != 0 && !cannotReserve(reserved))
            return keepOld(reserved);
    }

    qsizetype written = 0;
    int error = writeAll(m_fd, m_pending, 0, written);
    m_pending.clear();
    if (error != 0 && written == 0)
        return keepOld(error);
    // Changed from here on: part of the new text went in, or the file was cut.
    bool changed = written > 0;
    if (error == 0) {
        if (::ftruncate(m_fd, length) == 0)
            changed = changed || before.st_size != length;
        else
            error = errno;
    }
    if (error == 0)
        error = syncToDisk(m_fd);
    const int closed = closeFile(m_fd);
    if (error == 0)
        error = closed;
    if (error != 0)
        fail(error, changed);
    return !m_failed;
}
