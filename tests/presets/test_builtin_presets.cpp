#include "BuiltInPresetTable.h"
#include "preset_fixture.h"

#include <QFileInfo>
#include <QSet>

// The shipped presets and their resource list are what the writer makes of
// the table. MORVANE_WRITE_PRESETS=1 writes them into the source tree instead.
namespace {

QString sourceRoot() { return QFileInfo(QStringLiteral(MORVANE_FIXTURES "/../..")).canonicalFilePath(); }

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray resourceList()
{
    QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/Presets\">\n";
    for (const BuiltInPresets::Row &row : BuiltInPresets::rows())
        out += "    <file alias=\"" + QByteArray(row.name) + ".prf\">Presets/"
            + BuiltInPresets::fileName(row.name).toUtf8() + "</file>\n";
    return out + "  </qresource>\n</RCC>\n";
}

} // namespace

TEST_F(PresetTest, BuiltInPresetsAreWrittenFromTheTable)
{
    const bool write = qEnvironmentVariableIntValue("MORVANE_WRITE_PRESETS") == 1;
    const QString folder = sourceRoot() + QStringLiteral("/resources/Presets/");
    QSet<QString> names, files;
    for (const BuiltInPresets::Row &row : BuiltInPresets::rows()) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        EXPECT_FALSE(names.contains(name.toLower()));
        names.insert(name.toLower());
        files.insert(BuiltInPresets::fileName(row.name));
        Properties::batchList.clear();
        BuiltInPresets::apply(row, *BuiltInPresets::makeTemplate());
        ASSERT_TRUE(Functions::UserPresets_Save(name, 0));
        const QByteArray made = readUserPreset(name + QStringLiteral(".prf"));
        ASSERT_FALSE(made.isEmpty());
        const QString shipped = folder + BuiltInPresets::fileName(row.name);
        if (write) {
            ASSERT_TRUE(writeFile(shipped, made));
            continue;  // the compiled-in copies are the old ones until the next build
        }
        EXPECT_EQ(readFile(shipped), made);
        // The compiled-in copy is the same file.
        EXPECT_EQ(readFile(PresetFiles::location(name, 1)), made);

        // Read back, the preset gives the row's records.
        Properties::batchList.clear();
        auto item = addItem();
        item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
        ASSERT_TRUE(Functions::UserPresets_Load(name, 1));
        EXPECT_EQ(item->EncodeContainer, QString::fromUtf8(row.container));
        EXPECT_EQ(item->EncodePresetName, name);
        ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), row.videoCodec ? 1 : 0);
        if (row.videoCodec) {
            EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->codec, QString::fromUtf8(row.videoCodec));
        }
        ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), row.audioCodec ? 1 : 0);
        if (row.audioCodec) {
            EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, QString::fromUtf8(row.audioCodec));
        }
        EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_264Profile, row.h264Profile);
        EXPECT_EQ(item->EncodeAdvancedObject[0]->EncodeOption_ProresProfile, row.proresProfile);
    }
    EXPECT_EQ(BuiltInPresets::rows().size(), 62u);
    EXPECT_EQ(files.size(), 62);  // no two names share a file

    const QString list = sourceRoot() + QStringLiteral("/resources/presets.qrc");
    if (write) {
        ASSERT_TRUE(writeFile(list, resourceList()));
    }
    EXPECT_EQ(readFile(list), resourceList());
    // No file in the folder that the table does not make.
    for (const QString &file : QDir(folder).entryList(QDir::Files))
        EXPECT_TRUE(files.contains(file)) << file.toStdString();
}
