// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QString>

// The program's pictures and icons are read in the format their names give.
// Left to guess a format, Qt loads every image plugin (gif, ico, jpeg, and
// libjpeg with it) to ask each whether it reads the file: 0.2 MiB and 2.6 M
// instructions before the title card is drawn, for pictures Qt reads itself.

// The picture at that path (":/figuras/titulo.ppm"), or a null one when it
// cannot be read.
QPixmap le_figura(const QString& caminho);

// The platform's style, but the icon of a menu bar's overflow button, which Qt
// asks for as it builds the bar and reads from files of unnamed format, is
// read from the style only when first drawn: the bars fit their windows, so it
// normally never is.
class TEstilo_ventara : public QProxyStyle {
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao = nullptr,
                       const QWidget* widget = nullptr) const override;
};
