#include "app/SliderHUD.h"
#include "command/EncodeFunctions.h"
#include "platform/Framework.h"
#include "settings/PageHandlers.h"
#include "settings/PageRecords.h"
#include "settings/WindowSettings.h"
#include "text/Translations.h"

#include <QMessageBox>
#include <QPushButton>

// The General page: every control stores into the item's general record at
// once; the selectors only put a text into their field, whose handler stores it.
namespace SettingsHandlers {

using namespace Pages;

namespace {

// Target sizes of the file-size preset rows 3 to 8, in megabytes.
constexpr const char *kMediaSizes[] = {"700", "4700", "9400", "25000", "50000", "100000"};

QString sizeForPreset(int row)
{
    if (row == 0)
        return QString();
    if (row == 2) {
        const batchObject *item = selectedItem();
        return item ? Str(sizeTextInMegabytes(item->Filesize)) : QString();
    }
    if (row >= 3 && row - 3 < int(std::size(kMediaSizes)))
        return QString::fromLatin1(kMediaSizes[row - 3]);
    return QString();  // "Manual" keeps the text (handled by the caller)
}

} // namespace

bool askPassCount(int passes, QWidget *parent)
{
    if (passCountQuestion)
        return passCountQuestion(passes);
    const QString n = QString::number(passes);
    QMessageBox box(QMessageBox::Warning, QString(),
                    n + QStringLiteral(" pass encoding does not work when Constant Rate Factor is enabled."),
                    QMessageBox::Cancel, parent);
    box.setWindowModality(Qt::WindowModal);
    QPushButton *action =
        box.addButton(QStringLiteral("Disable CRF and use ") + n + QStringLiteral(" pass encoding"),
                      QMessageBox::AcceptRole);
    box.setDefaultButton(action);
    box.exec();
    return box.clickedButton() == action;
}

double sizeTextInMegabytes(const QString &sizeText)
{
    const double value = Val(sizeText);
    const QString unit = sizeText.trimmed().section(QLatin1Char(' '), -1).toUpper();
    static const QStringList units = {QStringLiteral("BYTES"), QStringLiteral("KB"), QStringLiteral("MB"),
                                      QStringLiteral("GB"), QStringLiteral("TB")};
    const int power = units.indexOf(unit);
    if (power < 0)
        return value;  // no unit: taken as megabytes already
    double mb = value;
    for (int i = power; i < 2; ++i)
        mb /= 1024.0;
    for (int i = 2; i < power; ++i)
        mb *= 1024.0;
    return mb;
}

void installGeneralPageHandlers(Registry &registry)
{
    static const Store stores[] = {
        store("Convert_WriteMoovAtom_Action", generalRecord, &GeneralObject::EncodeOption_WriteMoovAtom),
        store("Convert_WriteSeparateMoov_Action", generalRecord, &GeneralObject::EncodeOption_WriteSeparateMoov),
        store("Convert_AddRTP_Action", generalRecord, &GeneralObject::EncodeOption_AddRTP),
        store("Convert_Disable_chpl_Action", generalRecord, &GeneralObject::EncodeOption_DisableChpl),
        store("Convert_ForceKeyFramesChapter_Action", generalRecord,
              &GeneralObject::EncodeOption_ForceKeyFramesChapter),
        store("Convert_AllwayAllStream_Action", generalRecord, &GeneralObject::EncodeOption_AllwayAllStream),
        store("Convert_CopyAllDataStreams_Action", generalRecord, &GeneralObject::EncodeOption_CopyAllDataStreams),
        store("Convert_H264Bitstream_Action", generalRecord, &GeneralObject::EncodeOption_H264Bitstream),
        store("Convert_FinishShortestStream_Action", generalRecord,
              &GeneralObject::EncodeOption_FinishShortestStream),
        store("Convert_SetEncodeandTagedDate_Change", generalRecord,
              &GeneralObject::EncodeOption_AlwaysSetEncodeandTagDate),
        store("VideoTargetsType_Change", generalRecord, &GeneralObject::EncodeOption_TargetType),
        store("VideoFOURCC_TextChange", generalRecord, &GeneralObject::EncodeOption_FOURCC),
        store("VideoBrand_TextChange", generalRecord, &GeneralObject::EncodeOption_Brand),
        store("VideoFileSize_TextChange", generalRecord, &GeneralObject::EncodeOption_TargetFileSize),
        store("VideoUserDecodeOptions_TextChange", generalRecord, &GeneralObject::EncodeOption_Customdecodeoptions),
        store("VideoUserencodeOptions_TextChange", generalRecord, &GeneralObject::EncodeOption_CustomEncodeoptions),
        store("Convert_FileExtension_Change", selectedItem, &batchObject::EncodeFileExtension),
    };
    addStores(registry, stores);

    registry.add(QStringLiteral("Convert_XPassEncodig_Change"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        GeneralObject *general = generalRecord();
        if (Properties::dontChange || !general)
            return false;
        auto *popup = qobject_cast<QComboBox *>(c);
        const int n = popup->currentIndex();
        VideoObject *video = videoRecord();
        if (n > 0 && video && video->CRF >= 0) {
            if (!askPassCount(n + 1, &w)) {
                popup->setCurrentIndex(0);  // its own change stores 0
                return false;
            }
            video->CRF = -1;
        }
        general->EncodeOption_XPassEncoding = n;
        return false;
    });

    registry.add(QStringLiteral("VideoProbeSize_TextChange"),
                 autoText(generalRecord, &GeneralObject::EncodeOption_ProbeSize));

    registry.add(QStringLiteral("VideofourccSelector_Change"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        if (Properties::dontChange)
            return false;
        auto *popup = qobject_cast<QComboBox *>(c);
        w.control<QLineEdit>(QStringLiteral("VideoFOURCC"))
            ->setText(popup->currentIndex() < 2 ? QString() : popup->currentText());
        return false;
    });

    registry.add(QStringLiteral("VideobrandSelector_Change"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        if (Properties::dontChange)
            return false;
        auto *popup = qobject_cast<QComboBox *>(c);
        const int row = popup->currentIndex();
        QString brand;
        if (row == 2)
            brand = QStringLiteral("mp42");
        else if (row > 2)
            brand = popup->currentText().toLower();
        w.control<QLineEdit>(QStringLiteral("VideoBrand"))->setText(brand);
        return false;
    });

    registry.add(QStringLiteral("VideoFileSizePresets_Change"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        if (Properties::dontChange)
            return false;
        const int row = qobject_cast<QComboBox *>(c)->currentIndex();
        if (row != 1)
            w.control<QLineEdit>(QStringLiteral("VideoFileSize"))->setText(sizeForPreset(row));
        if (row >= 1) {
            auto *crf = w.control<SliderHUDBase>(QStringLiteral("VideoCRF"));
            if (crf->value() >= 0) {
                EncodeFunctions::showAlert(QStringLiteral("Constant Quality (CRF) is now disabled."));
                crf->setValue(-1);
            }
        }
        return false;
    });

    registry.add(QStringLiteral("VideoFileSize_KeyDown"), [](WindowSettings &w, QWidget *, EventArgs &) {
        w.control<QComboBox>(QStringLiteral("VideoFileSizePresets"))->setCurrentIndex(1);
        return false;  // every key goes through
    });

    registry.add(QStringLiteral("VideoFileSize_LostFocus"), [](WindowSettings &w, QWidget *c, EventArgs &) {
        auto *field = qobject_cast<QLineEdit *>(c);
        if (field->text().isEmpty() || field->text() == QLatin1String("0")) {
            field->setText(QString());
            w.control<QComboBox>(QStringLiteral("VideoFileSizePresets"))->setCurrentIndex(0);
        }
        return false;
    });
}

} // namespace SettingsHandlers
