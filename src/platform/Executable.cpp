#include "platform/Executable.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

namespace Executable {

namespace {
// An unsigned field of 2, 4 or 8 bytes at offset in bytes; false past the end.
bool readField(const QByteArray &bytes, qsizetype offset, int size, bool little, quint64 *out)
{
    if (offset < 0 || offset + size > bytes.size())
        return false;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
    switch (size) {
    case 2: *out = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p); return true;
    case 4: *out = little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p); return true;
    default: *out = little ? qFromLittleEndian<quint64>(p) : qFromBigEndian<quint64>(p); return true;
    }
}
} // namespace

bool isDynamicallyLinked(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(64);
    if (header.size() < 52 || !header.startsWith("\x7f" "ELF"))
        return false;
    const bool wide = header.at(4) == 2;
    const bool little = header.at(5) == 1;
    quint64 tableOffset = 0, entrySize = 0, count = 0;
    if (!readField(header, wide ? 0x20 : 0x1C, wide ? 8 : 4, little, &tableOffset)
        || !readField(header, wide ? 0x36 : 0x2A, 2, little, &entrySize)
        || !readField(header, wide ? 0x38 : 0x2C, 2, little, &count) || entrySize < 4)
        return false;
    if (!file.seek(qint64(tableOffset)))
        return false;
    const QByteArray table = file.read(qint64(entrySize * count));
    constexpr quint64 interpreterSegment = 3; // PT_INTERP
    for (quint64 i = 0; i < count; ++i) {
        quint64 type = 0;
        if (!readField(table, qsizetype(i * entrySize), 4, little, &type))
            return false;
        if (type == interpreterSegment)
            return true;
    }
    return false;
}

QString systemFFmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

} // namespace Executable
