// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "aplicacao.h"

#include "figuras.h"
#include "relato_erro.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

bool traduz_textos_do_qt()
{
    auto* traducao = new QTranslator(qApp);
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    // Without Qt's translation the program works all the same, Qt's own texts in
    // English: one line on stderr says why (a missing package); nothing when found.
    if (!traduz_textos_do_qt())
        std::fprintf(stderr,
                     "ventara: tradução do Qt para o português não encontrada em %s; os textos do próprio Qt "
                     "ficam em inglês (pacote qt6-translations-l10n)\n",
                     qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    setStyle(new TEstilo_ventara);
    setWindowIcon(le_figura(QStringLiteral(":/figuras/ventara_64.png")));
}

bool TAplicacao::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (...) {
        relata_excecao_corrente();
    }
    return false;
}
