#pragma once
#include <QByteArray>
#include <QString>

// Checking, unpacking and installing a downloaded update archive.
namespace UpdateArchive {

// The running program file (its real path); tests point it at a stand-in.
QString runningProgram();
void setRunningProgramForTests(const QString &path);

// SHA-256 of a file, read in pieces; empty when the file cannot be read.
QByteArray sha256(const QString &path);

// The Ed25519 public key (32 raw bytes) update signatures are checked against.
// It is compiled into the program; tests replace it with a throwaway key.
QByteArray trustedKey();
void setTrustedKeyForTests(const QByteArray &rawKey);

// True when `signatureBase64` is a valid Ed25519 signature, by the trusted key,
// of the 32-byte SHA-256 digest of the file. Empty or malformed: false.
bool signatureValid(const QByteArray &digest, const QString &signatureBase64);

// Lists the archive with `unzip -Z1` and refuses absolute entries and entries
// with a ".." component; then unpacks it into `folder`. Argument lists only,
// exit status checked, each run under a time-out. Empty on success, else why.
QString extract(const QString &zipPath, const QString &folder);
// The entries of a listing that would land outside the target folder.
bool entryUnsafe(const QString &entry);

// Replaces the program file `running` by `update`: a copy of the update beside
// it under a hidden name (mode 0755), a copy of the running file moved to the
// Trash as `trashName`, then one rename over the running file.
// Answers "OK", "UNAUTHORIZED" (the folder or file is not writable by the user)
// or "ERROR" (anything else; the running file is then unchanged).
QString install(const QString &running, const QString &update, const QString &trashName);

} // namespace UpdateArchive
