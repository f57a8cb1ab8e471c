// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "figuras.h"

#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>

QPixmap le_figura(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QImageReader leitor(&arquivo, QFileInfo(caminho).suffix().toLatin1());
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

namespace {

// A style's standard icon, asked of the style the first time it is drawn or
// measured.
class TIcone_adiado : public QIconEngine {
public:
    TIcone_adiado(const QStyle* estilo, QStyle::StandardPixmap qual) : estilo_(estilo), qual_(qual) {}

    void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo, QIcon::State estado) override
    {
        icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().pixmap(tamanho, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return icone().pixmap(tamanho, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().actualSize(tamanho, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().availableSizes(modo, estado);
    }
    QIconEngine* clone() const override { return new TIcone_adiado(*this); }

private:
    const QIcon& icone()
    {
        // A style replaced since leaves the icon empty rather than dangling.
        if (!lido_ && estilo_) {
            icone_ = estilo_->standardIcon(qual_);
            lido_ = true;
        }
        return icone_;
    }

    QPointer<const QStyle> estilo_;
    QStyle::StandardPixmap qual_;
    QIcon icone_;
    bool lido_ = false;
};

}  // namespace

QIcon TEstilo_ventara::standardIcon(StandardPixmap qual, const QStyleOption* opcao,
                                    const QWidget* widget) const
{
    if (qual == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new TIcone_adiado(baseStyle(), qual));
    return QProxyStyle::standardIcon(qual, opcao, widget);
}
