#pragma once
#include "authoring/PaneTable.h"

// The images-to-movie page: the image sequence's counter format, first and
// last number, frame rate, image time, movie length, loop and transparency.
class ContainerControlIMT : public AuthoringPane
{
    Q_OBJECT
public:
    explicit ContainerControlIMT(QWidget *parent = nullptr);

    QString InputFileForITM;  // the sequence's input, quoted for the shell
};
