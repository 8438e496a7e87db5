#pragma once
#include "authoring/PaneTable.h"

// The images-to-movie page: the image sequence's counter format, first and
// last number, frame rate, image time, movie length, loop and transparency.
class ContainerControlIMT : public AuthoringPane
{
    Q_OBJECT
public:
    explicit ContainerControlIMT(QWidget *parent = nullptr);

    // The run of digits that ends a name: its value as plain decimal text
    // ("0" for none), its length and the number of characters in front of it.
    struct DigitRun
    {
        QString value;
        qsizetype length = 0;
        qsizetype prefix = 0;
    };
    static DigitRun trailingDigitRun(const QString &name);

    // Fills the page from batch items 0 (first image) and 1 (last image).
    void initialise();
    void ImageSourceFPS_Change();
    void imageStartButton_Action();
    void imageStartButton1_Action();
    // The job runs: progress shown, Start and Cancel hidden.
    void showRunning();

    QString InputFileForITM;  // the sequence's input, quoted for the shell

private:
    void storeParameters();
    QString m_prefix0, m_prefix1;  // name parts in front of the counters
};
