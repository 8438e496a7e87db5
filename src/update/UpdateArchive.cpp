#include "update/UpdateArchive.h"

#include "platform/ChildProcesses.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <openssl/evp.h>

#include <cstdio>

namespace UpdateArchive {

namespace {

// The maker's release key (raw Ed25519 public key).
const QByteArray kReleaseKey =
    QByteArray::fromHex("4180c89ff26a019679ec90a903b5f12d24fed30cc350499d4d8c58ebb728cf51");

QByteArray &keyInUse()
{
    static QByteArray key = kReleaseKey;
    return key;
}

constexpr int kListTimeoutMs = 30000;
constexpr int kExtractTimeoutMs = 300000;

// Runs unzip with an argument list; false with the reason on any failure.
bool runUnzip(const QStringList &args, int timeoutMs, QByteArray *out, QString *why)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        *why = QStringLiteral("The unzip program is not installed.");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    ChildProcesses::tieToProgram(p);
    p.start(unzip, args);
    if (!p.waitForStarted(5000) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        *why = QStringLiteral("unzip did not finish.");
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = QStringLiteral("unzip failed: ") + QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

QString &programOverride()
{
    static QString path;
    return path;
}

} // namespace

QString runningProgram()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

void setRunningProgramForTests(const QString &path) { programOverride() = path; }

QByteArray sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

QByteArray trustedKey() { return keyInUse(); }
void setTrustedKeyForTests(const QByteArray &rawKey) { keyInUse() = rawKey.isEmpty() ? kReleaseKey : rawKey; }

bool signatureValid(const QByteArray &digest, const QString &signatureBase64)
{
    const auto decoded = QByteArray::fromBase64Encoding(signatureBase64.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 64 || digest.size() != 32)
        return false;
    const QByteArray key = keyInUse();
    EVP_PKEY *pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char *>(key.constData()),
                                                 size_t(key.size()));
    if (!pkey)
        return false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, pkey) == 1
              && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(decoded.decoded.constData()),
                                  size_t(decoded.decoded.size()),
                                  reinterpret_cast<const unsigned char *>(digest.constData()),
                                  size_t(digest.size()))
                     == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    return ok;
}

bool entryUnsafe(const QString &entry)
{
    if (entry.startsWith(QLatin1Char('/')) || entry.startsWith(QLatin1Char('\\')))
        return true;
    const QStringList parts = entry.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return parts.contains(QStringLiteral(".."));
}

QString extract(const QString &zipPath, const QString &folder)
{
    QString why;
    QByteArray listing;
    if (!runUnzip({QStringLiteral("-Z1"), zipPath}, kListTimeoutMs, &listing, &why))
        return why;
    for (const QByteArray &line : listing.split('\n')) {
        const QString entry = QString::fromUtf8(line).remove(QLatin1Char('\r'));
        if (!entry.isEmpty() && entryUnsafe(entry))
            return QStringLiteral("The archive holds an entry outside its folder: ") + entry;
    }
    if (!runUnzip({QStringLiteral("-q"), QStringLiteral("-o"), zipPath, QStringLiteral("-d"), folder},
                  kExtractTimeoutMs, nullptr, &why))
        return why;
    QDir(folder + QStringLiteral("/__MACOSX")).removeRecursively();
    return {};
}

QString install(const QString &running, const QString &update, const QString &trashName)
{
    const QFileInfo exe(running);
    const QString dir = exe.absolutePath();
    if (!QFileInfo(dir).isWritable() || !exe.isWritable())
        return QStringLiteral("UNAUTHORIZED");
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString hidden = dir + QStringLiteral("/.") + exe.fileName() + QStringLiteral(".update-") + tag;
    if (!QFile::copy(update, hidden))
        return QStringLiteral("ERROR");
    QFile::setPermissions(hidden, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    // The old version goes to the Trash under its versioned name; without
    // that copy the update does not go on.
    const QString old = dir + QLatin1Char('/') + trashName;
    if (QFileInfo::exists(old)) {
        QFile::remove(hidden);
        return QStringLiteral("ERROR");
    }
    if (!QFile::copy(running, old) || !QFile::moveToTrash(old)) {
        QFile::remove(old);
        QFile::remove(hidden);
        return QStringLiteral("ERROR");
    }
    if (std::rename(QFile::encodeName(hidden).constData(), QFile::encodeName(running).constData()) != 0) {
        QFile::remove(hidden);
        return QStringLiteral("ERROR");
    }
    return QStringLiteral("OK");
}

} // namespace UpdateArchive
