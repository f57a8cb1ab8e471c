// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "fonte_que_cabe.h"

#include "medicao/medicao.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels free at each side of its text.
constexpr int margem_do_texto = 2;

}  // namespace

TFonte_que_cabe::TFonte_que_cabe(QLineEdit& campo) : campo_(campo), folha_(campo.styleSheet())
{
}

// The width the line edit lays its text in, as it computes it itself.
int TFonte_que_cabe::largura_util() const
{
    QStyleOptionFrame opcao;
    opcao.initFrom(&campo_);
    opcao.rect = campo_.contentsRect();
    opcao.lineWidth =
        campo_.hasFrame() ? campo_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &campo_) : 0;
    opcao.state |= QStyle::State_Sunken;
    const QRect area = campo_.style()->subElementRect(QStyle::SE_LineEditContents, &opcao, &campo_);
    const QMargins margens = campo_.textMargins();
    // One pixel more for the text cursor.
    return area.width() - margens.left() - margens.right() - 2 * margem_do_texto - 1;
}

void TFonte_que_cabe::ajusta(const QString& texto)
{
    if (tamanho_designado_ == 0) {
        campo_.ensurePolished();
        tamanho_designado_ = tamanho_ = campo_.font().pixelSize();
        if (tamanho_designado_ <= 0)
            return;  // a font in points, not from a sheet: left as it is
    }
    QFont fonte = campo_.font();
    const int largura = largura_util();
    const int tamanho = tamanho_que_cabe(tamanho_designado_, [&](int pixels) {
        fonte.setPixelSize(pixels);
        return QFontMetrics(fonte).horizontalAdvance(texto) <= largura;
    });
    if (tamanho == tamanho_)
        return;
    tamanho_ = tamanho;
    // The sheet sets the font and outranks setFont(): the size changes in it.
    QString folha = folha_;
    folha.replace(QRegularExpression(QStringLiteral("\\b%1px").arg(tamanho_designado_)),
                  QStringLiteral("%1px").arg(tamanho));
    campo_.setStyleSheet(folha);
}
