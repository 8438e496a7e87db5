// Rewrites the shipped presets (resources/Presets) with the current writer: each
// is loaded into a new item whose advanced record holds a new item's starting
// values and saved again. Usage: preset_rewrite <resources/Presets folder>
#include "model/AdvancedDefaults.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "presets/Presets.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: preset_rewrite <resources/Presets folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct
    {
        const char *name, *file;
    } shipped[] = {
        {"H264 Main Profile [.mp4]", "h264_main_profile_mp4.prf"},
        {"H265 Main Profile [.mp4]", "h265_main_profile_mp4.prf"},
        {"MP3 [.mp3]", "mp3_mp3.prf"},
    };
    for (const auto &s : shipped) {
        Properties::batchList.clear();
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo\n");
        Properties::batchList.append(item);
        Properties::selectedBatch = 0;
        const QString name = QString::fromUtf8(s.name);
        if (!Functions::UserPresets_Load(name, 1)) {
            std::fprintf(stderr, "cannot load %s\n", s.name);
            return 1;
        }
        auto advanced = std::make_shared<AdvancedObject>();
        AdvancedDefaults::apply(*advanced);
        item->EncodeAdvancedObject[0] = advanced;
        const QString saved = SpecialFolders::appFolder() + u'/' + name + QStringLiteral(".prf");
        const QString target = folder + u'/' + QString::fromUtf8(s.file);
        if (!Functions::UserPresets_Save(name, 0) || (QFile::exists(target) && !QFile::remove(target))
            || !QFile::copy(saved, target)) {
            std::fprintf(stderr, "cannot rewrite %s\n", s.file);
            return 1;
        }
        std::printf("%s\n", qPrintable(target));
    }
    return 0;
}
