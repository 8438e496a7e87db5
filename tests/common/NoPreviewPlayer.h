#pragma once
#include "TestMedia.h"
#include "model/Properties.h"

#include <QFile>
#include <QTemporaryDir>

// While it lives no preview player can be found: PATH is a folder holding only
// links to ffmpeg and ffprobe, and a set Properties::FFmpegPath is that ffmpeg
// link (so no ffplay stands beside it).
class NoPreviewPlayer
{
public:
    NoPreviewPlayer()
    {
        for (const QString &tool : {TestMedia::ffmpeg(), TestMedia::ffprobe()})
            QFile::link(tool, m_dir.filePath(QFileInfo(tool).fileName()));
        qputenv("PATH", m_dir.path().toUtf8());
        if (m_savedFFmpeg)
            Properties::FFmpegPath.set(makeFileRef(m_dir.filePath(QStringLiteral("ffmpeg"))));
    }
    ~NoPreviewPlayer()
    {
        qputenv("PATH", m_savedPath);
        Properties::FFmpegPath.set(m_savedFFmpeg);
    }
    NoPreviewPlayer(const NoPreviewPlayer &) = delete;
    NoPreviewPlayer &operator=(const NoPreviewPlayer &) = delete;

private:
    QTemporaryDir m_dir;
    QByteArray m_savedPath = qgetenv("PATH");
    FileRef m_savedFFmpeg = Properties::FFmpegPath.get();
};
