// Times loading a preset with the most filters a preset may hold (64), every
// field of every filter set: the reader answers each of the ~230 keys per filter
// from one index of the key lines. Fails when a load takes 100 ms or more.
#include "model/AdvancedDefaults.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "presets/Presets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

std::shared_ptr<batchObject> newItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    auto advanced = std::make_shared<AdvancedObject>();
    AdvancedDefaults::apply(*advanced);
    item->EncodeAdvancedObject.append(advanced);
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac, 48000 Hz, stereo\n");
    return item;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home; // the user's own presets stay out of it
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);

    auto source = newItem();
    for (int i = 0; i < 64; ++i) {
        auto f = std::make_shared<FilterObject>();
        for (const auto &field : FilterObject::fields())
            setFieldValue(*f, field, field.kind == FieldKind::Text ? QVariant(QStringLiteral("text %1").arg(i))
                                     : field.kind == FieldKind::File ? QVariant(QStringLiteral("/tmp/a b/%1.png").arg(i))
                                                                     : QVariant(i + 1));
        source->EncodeFilterObjects.append(f);
    }
    Properties::batchList.append(source);
    if (!Functions::UserPresets_Save(QStringLiteral("Sixty-four filters"), 0)) {
        std::fprintf(stderr, "could not save the preset\n");
        return 2;
    }

    auto target = newItem();
    Properties::batchList.append(target);
    Properties::selectedBatch = 1;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        const bool ok = Functions::UserPresets_Load(QStringLiteral("Sixty-four filters"), 0);
        best = std::min(best, t.nsecsElapsed() / 1e6);
        if (!ok || target->EncodeFilterObjects.size() != 64) {
            std::fprintf(stderr, "the preset did not load its 64 filters\n");
            return 2;
        }
    }
    std::printf("64-filter preset load: %.1f ms (best of 5; limit 100 ms)\n", best);
    return best < 100.0 ? 0 : 1;
}
