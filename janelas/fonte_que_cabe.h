// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#pragma once

#include <QString>

class QLineEdit;

// Keeps a line edit's text whole: the font its style sheet gives shrinks, in
// whole pixels, until the text fits the box, and grows back to the designed
// size when it fits again. Some regional clocks ("4:52:55 AM") are wider than
// the box was drawn for.
class TFonte_que_cabe {
public:
    explicit TFonte_que_cabe(QLineEdit& campo);
    void ajusta(const QString& texto);

private:
    int largura_util() const;

    QLineEdit& campo_;
    QString folha_;  // as the form gives it
    int tamanho_designado_ = 0;  // read at the first text, once the sheet is applied
    int tamanho_ = 0;
};
