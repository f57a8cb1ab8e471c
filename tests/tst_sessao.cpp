// What each interval of a measurement may show, on the fake platform's virtual
// time: speeds only from intervals that the samples really covered, the
// sensor's ceiling shown as a lower bound, no speed where the pointer cannot
// reach or leave the band, and the rotor read under a Wayland-like lock.
#include "apoio/bancada.h"

#include <QtTest>

#include <cstdint>
#include <functional>

namespace {

QString qs(const std::string& texto)
{
    return QString::fromStdString(texto);
}

const QString pouco_vento = QStringLiteral("POUCO VENTO PARA DECOLAR");
const QString razoavel = QStringLiteral("VENTO RAZOÁVEL, BOA DECOLAGEM");
const QString otimo = QStringLiteral("ÓTIMO VENTO, FAÇA UM BOM VÔO");
const QString no_limite = QStringLiteral("VENTO ACIMA DO LIMITE DO SENSOR");
const QString sem_leitura = QStringLiteral("SENSOR SEM LEITURA: CLIQUE AQUI");
const QString interrompido = QStringLiteral("LEITURA INTERROMPIDA, AGUARDE");
const QString fora_da_faixa = QStringLiteral("LEVE O PONTEIRO À TELA PRINCIPAL");

// Advice, km/h, peak, m/s, knots, feet per minute.
QStringList mostrado(const TBancada& b)
{
    QStringList textos;
    for (TDisplay d : {TDisplay::Label2, TDisplay::Label5, TDisplay::Label6, TDisplay::Label7,
                       TDisplay::Label8, TDisplay::Label9})
        textos << qs(b.displays.texto(d));
    return textos;
}

const QStringList limite_18{no_limite, "18+", "18+", "5.0+", "9.7192+", "984.25+"};

// No speed, the notice in the advice's place, the peak as it stood.
QStringList sem_velocidade(const QString& aviso, const QString& pico)
{
    return {aviso, "", pico, "", "", ""};
}

// Samples of an interval as a pattern: 'x' a sample that finds the pointer out
// of the band, '.' one that finds it on the centre row; each 200 ms.
void amostras(TBancada& b, const char* padrao)
{
    for (const char* c = padrao; *c; ++c) {
        b.plataforma.ponteiro.y = *c == 'x' ? 400 : 300;
        b.plataforma.avanca(intervalo_timer1_ms);
    }
}

// A deterministic spread of delays, from 0 to `maximo` ms.
std::function<std::int64_t(TTimer)> atrasos(std::int64_t maximo_timer1, std::int64_t maximo_timer2)
{
    return [semente = std::uint32_t{12345}, maximo_timer1, maximo_timer2](TTimer timer) mutable {
        semente = semente * 1103515245u + 12345u;
        const std::int64_t maximo = timer == TTimer::Timer1 ? maximo_timer1 : maximo_timer2;
        return static_cast<std::int64_t>((semente >> 8) % static_cast<std::uint32_t>(maximo + 1));
    };
}

}  // namespace

class TTeste_sessao : public QObject {
    Q_OBJECT

private slots:
    void linhas_por_amostra_data();
    void linhas_por_amostra();
    void avaliacao_escreve_em_ordem();
    void limite_e_depois_calmaria();
    void pico_marcado_do_limite_data();
    void pico_marcado_do_limite();
    void primeira_amostra_antes_do_rotor();

    void programa_congelado_data();
    void programa_congelado();
    void avaliacao_fora_de_hora_data();
    void avaliacao_fora_de_hora();
    void atraso_medido_sob_carga_le_data();
    void atraso_medido_sob_carga_le();

    void faixa_inalcancavel_data();
    void faixa_inalcancavel();
    void de_volta_a_tela_principal();

    void ponteiro_relativo_data();
    void ponteiro_relativo();
    void trava_perdida_e_de_volta();
    void sem_trava_na_primeira_amostra();
    void sessao_sem_sensor_recusa();
};

// A rotor that moves the pointer so many rows in every 200 ms, down or up: the
// pulses of two intervals and what the second shows. From 56 rows on, every
// sample counts and the reading is the sensor's ceiling, however fast the rotor.
void TTeste_sessao::linhas_por_amostra_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("pulsos");
    QTest::addColumn<QStringList>("esperado");

    const QStringList parado{pouco_vento, "0", "0", "0.0", "0.0000", "0.00"};
    const QStringList cada_terceira{pouco_vento, "5", "5", "1.4", "2.6998", "273.40"};
    const QStringList cada_segunda{razoavel, "9", "9", "2.5", "4.8596", "492.13"};
    // clang-format off
    const std::vector<std::tuple<int, int, QStringList>> casos{
        {0, 0, parado},
        {20, 16, cada_terceira},
        {30, 25, cada_segunda},
        {55, 25, cada_segunda},
        {56, 50, limite_18},
        {60, 50, limite_18},
        {400, 50, limite_18},
        {5000, 50, limite_18},
    };
    // clang-format on
    for (const auto& [linhas, pulsos, esperado] : casos) {
        QTest::addRow("%d linhas, para baixo", linhas) << linhas << pulsos << esperado;
        if (linhas)
            QTest::addRow("%d linhas, para cima", linhas) << -linhas << pulsos << esperado;
    }
}

void TTeste_sessao::linhas_por_amostra()
{
    QFETCH(int, linhas);
    QFETCH(int, pulsos);
    QFETCH(QStringList, esperado);

    TBancada b;
    b.plataforma.rotor_linhas_por_ms = linhas / 200.0;
    b.inicia();
    b.plataforma.avanca(10000);
    QCOMPARE(int(b.plataforma.movimentos.size()), pulsos);
    QCOMPARE(mostrado(b), esperado);
    QCOMPARE(b.estado.cont_pulsos, 0);
}

void TTeste_sessao::avaliacao_escreve_em_ordem()
{
    TBancada b;
    b.inicia();
    amostras(b, "...............x.........");
    const std::vector<TDisplay> ordem{TDisplay::Label5, TDisplay::Label7, TDisplay::Label8,
                                      TDisplay::Label9, TDisplay::Label2, TDisplay::Label6};
    std::vector<TDisplay> avaliacao;
    std::copy_if(b.displays.escritas.begin(), b.displays.escritas.end(), std::back_inserter(avaliacao),
                 [](TDisplay d) { return d != TDisplay::Edit1; });
    QVERIFY(avaliacao == ordem);
}

// The state holds the numbers as computed; only the displays mark the bound.
void TTeste_sessao::limite_e_depois_calmaria()
{
    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.5;
    b.inicia();
    b.plataforma.avanca(5000);
    QCOMPARE(mostrado(b), limite_18);
    QCOMPARE(b.estado.vel_kmh, 18.0);
    QCOMPARE(qs(b.estado.txt_ms), QStringLiteral("5.0"));

    b.plataforma.rotor_linhas_por_ms = 0;
    b.plataforma.ponteiro.y = 300;
    b.plataforma.avanca(5000);
    QCOMPARE(mostrado(b), (QStringList{pouco_vento, "0", "18+", "0.0", "0.0000", "0.00"}));
    b.sessao.btn_parar_medicaoClick();
    QCOMPARE(mostrado(b), (QStringList{"", "", "18+", "", "", ""}));
}

// The peak carries the mark while its value came from an interval at the
// ceiling: a ceiling reading as high as the peak marks it, only a higher exact
// one clears it. An evaluation 200 ms late closes an interval of 26 samples, in
// which 25 pulses read an exact 18; the next interval then holds 24.
void TTeste_sessao::pico_marcado_do_limite_data()
{
    QTest::addColumn<QStringList>("intervalos");  // patterns of samples
    QTest::addColumn<QStringList>("picos");

    const char* limite_18 = "xxxxxxxxxxxxxxxxxxxxxxxxx";
    const char* limite_17 = "xxxxxxxxxxxxxxxxxxxxxxxx";
    const char* exato_17 = ".xxxxxxxxxxxxxxxxxxxxxxxx";
    const char* exato_18 = ".xxxxxxxxxxxxxxxxxxxxxxxxx";
    const char* calmo = ".........................";
    QTest::newRow("limite, calmo, exato menor")
        << QStringList{limite_18, calmo, exato_17} << QStringList{"18+", "18+", "18+"};
    QTest::newRow("exato 17, limite 18") << QStringList{exato_17, limite_18} << QStringList{"17", "18+"};
    QTest::newRow("limite 18, exato 18 guarda a marca")
        << QStringList{limite_18, exato_18} << QStringList{"18+", "18+"};
    QTest::newRow("exato 18, limite menor não marca, limite igual marca")
        << QStringList{exato_18, limite_17, limite_18} << QStringList{"18", "18", "18+"};
}

void TTeste_sessao::pico_marcado_do_limite()
{
    QFETCH(QStringList, intervalos);
    QFETCH(QStringList, picos);

    TBancada b;
    b.plataforma.atraso = [&intervalos, avaliacao = 0](TTimer timer) mutable -> std::int64_t {
        if (timer != TTimer::Timer2 || avaliacao >= intervalos.size())
            return 0;
        return intervalos[avaliacao++].size() == 26 ? intervalo_timer1_ms : 0;
    };
    b.inicia();
    for (int i = 0; i < intervalos.size(); ++i) {
        amostras(b, intervalos[i].toLatin1().constData());
        QCOMPARE(qs(b.displays.texto(TDisplay::Label6)), picos[i]);
    }
}

// Started before the rotor moved, the first sample finds the pointer still:
// 24 pulses of 25 samples are an exact 17, no ceiling.
void TTeste_sessao::primeira_amostra_antes_do_rotor()
{
    TBancada b;
    b.inicia();
    amostras(b, ".xxxxxxxxxxxxxxxxxxxxxxxx");
    QCOMPARE(mostrado(b), (QStringList{otimo, "17", "17", "4.7", "9.1793", "929.57"}));
}

// The program stands still (SIGSTOP, a suspend, a stalled X server) while a
// rotor at the ceiling turns on. Qt then fires each overdue timer once and may
// fire an evaluation a second later: neither may show the pulses of a few
// samples divided by 5 s. Every speed seen from the freeze on is the ceiling's;
// the notice stands until a whole interval was read again.
void TTeste_sessao::programa_congelado_data()
{
    QTest::addColumn<int>("no_intervalo_ms");  // when the freeze begins, into the second interval
    QTest::addColumn<int>("congelado_ms");
    QTest::addColumn<int>("leitura_ms");  // after the freeze, when a speed shows again

    QTest::newRow("1.5 s no meio do intervalo") << 1500 << 1500 << 7000;
    QTest::newRow("7 s sobre a avaliação") << 1900 << 7000 << 6100;
    QTest::newRow("20 s") << 1900 << 20000 << 5000;
    QTest::newRow("500 ms: uma amostra perdida") << 2010 << 500 << 7490;
}

void TTeste_sessao::programa_congelado()
{
    QFETCH(int, no_intervalo_ms);
    QFETCH(int, congelado_ms);
    QFETCH(int, leitura_ms);

    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.5;
    b.inicia();
    b.plataforma.avanca(5000 + no_intervalo_ms);
    QCOMPARE(mostrado(b), limite_18);
    b.plataforma.congela(congelado_ms);

    bool aviso_visto = false;
    int lido_ms = -1;
    for (int ms = 0; ms <= 15000 && lido_ms < 0; ms += 10) {
        b.plataforma.avanca(ms == 0 ? 0 : 10);
        const QStringList agora = mostrado(b);
        if (agora == sem_velocidade(interrompido, "18+"))
            aviso_visto = true;
        else if (agora == limite_18 && aviso_visto)
            lido_ms = ms;
        else
            QFAIL(qPrintable(QStringLiteral("%1 ms after the freeze: %2").arg(ms).arg(agora.join(" | "))));
    }
    QVERIFY(aviso_visto);
    QCOMPARE(lido_ms, leitura_ms);
}

// An evaluation late while the samples go on would divide 27 samples' pulses by
// 5 s; the one after it, early, 23. Neither shows a speed.
void TTeste_sessao::avaliacao_fora_de_hora_data()
{
    QTest::addColumn<int>("atraso_ms");
    QTest::addColumn<QStringList>("avaliacoes");  // Label5 at each evaluation
    QTest::newRow("400 ms tarde") << 400 << QStringList{"18+", "", "", "18+"};
    QTest::newRow("250 ms tarde ainda lê") << 250 << QStringList{"18+", "18+", "17+", "18+"};
}

void TTeste_sessao::avaliacao_fora_de_hora()
{
    QFETCH(int, atraso_ms);
    QFETCH(QStringList, avaliacoes);

    TBancada b;
    b.plataforma.atraso = [atraso_ms, avaliacao = 0](TTimer timer) mutable -> std::int64_t {
        return timer == TTimer::Timer2 && avaliacao++ == 1 ? atraso_ms : 0;
    };
    b.plataforma.rotor_linhas_por_ms = 2.0;
    b.inicia();
    QStringList vistas;
    for (int i = 0; i < avaliacoes.size(); ++i) {
        b.plataforma.avanca(i == 1 ? 5000 + atraso_ms : i == 2 ? 5000 - atraso_ms : 5000);
        vistas << qs(b.displays.texto(TDisplay::Label5));
        if (vistas.back().isEmpty())
            QCOMPARE(qs(b.displays.texto(TDisplay::Label2)), interrompido);
    }
    QCOMPARE(vistas, avaliacoes);
}

// Under load (stress-ng on both cores) ticks came late and evaluations 4.81 to
// 5.17 s apart, a rotor of 100 rows every 50 ms still pulsing at every sample:
// every one of those intervals must still show its speed.
void TTeste_sessao::atraso_medido_sob_carga_le_data()
{
    QTest::addColumn<double>("linhas_por_ms");
    QTest::addColumn<QStringList>("velocidades");
    QTest::newRow("rotor no limite") << 2.0 << QStringList{"17+", "18+"};
    QTest::newRow("rotor lento: 10 linhas a cada 50 ms") << 0.2 << QStringList{"7", "8", "9", "10"};
}

void TTeste_sessao::atraso_medido_sob_carga_le()
{
    QFETCH(double, linhas_por_ms);
    QFETCH(QStringList, velocidades);

    TBancada b;
    b.plataforma.atraso = atrasos(100, 190);
    b.plataforma.rotor_linhas_por_ms = linhas_por_ms;
    b.inicia();
    b.plataforma.avanca(200);  // each look comes after the evaluation, late as it may be
    for (int avaliacao = 0; avaliacao < 60; ++avaliacao) {
        b.plataforma.avanca(5000);
        const QString kmh = qs(b.displays.texto(TDisplay::Label5));
        QVERIFY2(velocidades.contains(kmh), qPrintable(mostrado(b).join(" | ")));
    }
}

// Where the pointer cannot reach the band's centre or leave the band, a still
// rotor would read a gale or a gale a calm: no speed, and what to do.
void TTeste_sessao::faixa_inalcancavel_data()
{
    QTest::addColumn<QList<QRect>>("telas");
    QTest::addColumn<QRect>("confinamento");  // empty: none
    QTest::addColumn<QPoint>("ponteiro");
    QTest::addColumn<double>("linhas_por_ms");

    const QRect grande(0, 0, 2560, 1440);
    // A laptop to the right of a larger monitor, bottom-aligned: its rows begin at 672.
    const QRect notebook(2560, 672, 1368, 768);
    QTest::newRow("notebook abaixo da faixa, rotor parado")
        << QList<QRect>{grande, notebook} << QRect() << QPoint(3000, 900) << 0.0;
    QTest::newRow("outro programa prende o ponteiro abaixo da faixa")
        << QList<QRect>{QRect(0, 0, 1024, 768)} << QRect(0, 400, 1024, 368) << QPoint(500, 500) << 0.0;
    QTest::newRow("tela de 200 linhas")
        << QList<QRect>{QRect(0, 0, 1024, 200)} << QRect() << QPoint(500, 100) << 0.0;
    QTest::newRow("tela de 350 linhas, rotor no limite")
        << QList<QRect>{QRect(0, 0, 1024, 350)} << QRect() << QPoint(500, 300) << 0.5;
}

void TTeste_sessao::faixa_inalcancavel()
{
    QFETCH(QList<QRect>, telas);
    QFETCH(QRect, confinamento);
    QFETCH(QPoint, ponteiro);
    QFETCH(double, linhas_por_ms);

    TBancada b;
    for (const QRect& t : telas)
        b.plataforma.telas.push_back({t.x(), t.y(), t.width(), t.height()});
    if (!confinamento.isNull())
        b.plataforma.confinamento =
            TRetangulo{confinamento.x(), confinamento.y(), confinamento.width(), confinamento.height()};
    b.plataforma.ponteiro = {ponteiro.x(), ponteiro.y()};
    b.plataforma.rotor_linhas_por_ms = linhas_por_ms;
    b.inicia();
    b.plataforma.avanca(200);
    QCOMPARE(mostrado(b), sem_velocidade(fora_da_faixa, ""));
    for (int avaliacao = 0; avaliacao < 3; ++avaliacao) {
        b.plataforma.avanca(5000);
        QCOMPARE(mostrado(b), sem_velocidade(fora_da_faixa, ""));
    }
}

// Moved to the main screen, the pointer reads again from the next whole interval.
void TTeste_sessao::de_volta_a_tela_principal()
{
    TBancada b;
    b.plataforma.telas = {{0, 0, 2560, 1440}, {2560, 672, 1368, 768}};
    b.plataforma.ponteiro = {3000, 900};
    b.inicia();
    b.plataforma.avanca(6000);
    QCOMPARE(mostrado(b), sem_velocidade(fora_da_faixa, ""));
    b.plataforma.ponteiro = {1000, 300};
    b.plataforma.avanca(4000);
    QCOMPARE(mostrado(b), sem_velocidade(fora_da_faixa, ""));
    b.plataforma.avanca(5000);
    QCOMPARE(mostrado(b), (QStringList{pouco_vento, "0", "0", "0.0", "0.0000", "0.00"}));
}

// One rotor in the second interval of a measurement whose first interval read
// the ceiling, through a relative pointer under a lock: rows per relative step
// and steps per 200 ms sample give the pulses of 5 s and the speed; an interval
// in which the lock was lost shows none.
void TTeste_sessao::ponteiro_relativo_data()
{
    QTest::addColumn<double>("linhas_por_passo");
    QTest::addColumn<int>("passos_por_amostra");
    QTest::addColumn<int>("perde_ms");  // into the interval; -1 never
    QTest::addColumn<int>("volta_ms");  // -1 never
    QTest::addColumn<int>("pulsos");
    QTest::addColumn<QStringList>("esperado");
    const QStringList nada = sem_velocidade(sem_leitura, "18+");
    const QStringList lento{razoavel, "8", "18+", "2.2", "4.3197", "437.45"};
    QTest::newRow("no limite: 100 linhas a cada 50 ms") << 100.0 << 4 << -1 << -1 << 25 << limite_18;
    QTest::newRow("passo por amostra: 100 linhas a cada 200 ms") << 100.0 << 1 << -1 << -1 << 25 << limite_18;
    QTest::newRow("lento: 10 linhas a cada 50 ms") << 10.0 << 4 << -1 << -1 << 12 << lento;
    QTest::newRow("lento, para cima: -10 linhas a cada 50 ms") << -10.0 << 4 << -1 << -1 << 12 << lento;
    QTest::newRow("frações de linha: 2.8125 linhas a cada 10 ms")
        << 2.8125 << 20 << -1 << -1 << 25 << limite_18;
    QTest::newRow("parado") << 0.0 << 4 << -1 << -1 << 0
                            << QStringList{pouco_vento, "0", "18+", "0.0", "0.0000", "0.00"};
    QTest::newRow("trava perdida no meio") << 100.0 << 4 << 2500 << -1 << -1 << nada;
    QTest::newRow("trava perdida e de volta no meio, no limite") << 100.0 << 4 << 2000 << 2100 << -1 << nada;
    QTest::newRow("trava perdida logo após a avaliação") << 100.0 << 4 << 1 << 100 << -1 << nada;
}

void TTeste_sessao::ponteiro_relativo()
{
    QFETCH(double, linhas_por_passo);
    QFETCH(int, passos_por_amostra);
    QFETCH(int, perde_ms);
    QFETCH(int, volta_ms);
    QFETCH(int, pulsos);
    QFETCH(QStringList, esperado);

    TBancada b;
    b.plataforma.ponteiro_relativo = true;
    b.plataforma.linhas_por_passo = 100.0;
    b.plataforma.passo_ms = 50;
    b.inicia();
    b.plataforma.avanca(5000);
    QCOMPARE(mostrado(b), limite_18);

    b.plataforma.movimentos.clear();
    b.plataforma.linhas_por_passo = linhas_por_passo;
    b.plataforma.passo_ms = 200 / passos_por_amostra;
    for (auto [ms, ativa] : {std::pair{perde_ms, false}, std::pair{volta_ms, true}}) {
        if (ms >= 0) {
            b.plataforma.avanca(5000 + ms - b.plataforma.agora_ms);
            b.plataforma.trava(ativa);
        }
    }
    b.plataforma.avanca(10000 - b.plataforma.agora_ms);
    if (pulsos >= 0)
        QCOMPARE(int(b.plataforma.movimentos.size()), pulsos);
    QCOMPARE(mostrado(b), esperado);
    QVERIFY(b.plataforma.timer_habilitado(TTimer::Timer1));
    QCOMPARE(b.estado.cont_pulsos, 0);
}

// Lost during a measurement, the lock empties the speeds at once and the notice
// takes the advice's place; the measurement runs on, and once the lock is back
// the next whole interval reads.
void TTeste_sessao::trava_perdida_e_de_volta()
{
    TBancada b;
    b.plataforma.ponteiro_relativo = true;
    b.plataforma.linhas_por_passo = 100.0;
    b.inicia();
    b.plataforma.avanca(6000);
    QCOMPARE(mostrado(b), limite_18);

    b.plataforma.trava(false);
    QCOMPARE(mostrado(b), sem_velocidade(sem_leitura, "18+"));
    QVERIFY(b.sessao.medindo());
    QCOMPARE(b.plataforma.contador_cursor, -1);

    b.plataforma.avanca(6000);  // 12 s: back within the third interval, which stays unread
    b.plataforma.trava(true);
    b.plataforma.avanca(3000);
    QCOMPARE(mostrado(b), sem_velocidade(sem_leitura, "18+"));
    b.plataforma.avanca(5000);  // 20 s: the fourth, read throughout
    QCOMPARE(mostrado(b), limite_18);

    // A stop is no loss: it empties the displays as always.
    b.sessao.btn_parar_medicaoClick();
    QCOMPARE(mostrado(b), (QStringList{"", "", "18+", "", "", ""}));
    b.plataforma.trava(false);
    QCOMPARE(qs(b.displays.texto(TDisplay::Label2)), QString());
}

// A lock the compositor has not granted by the first sample: the notice shows
// then, and the first interval read from its start gives the speed.
void TTeste_sessao::sem_trava_na_primeira_amostra()
{
    TBancada b;
    b.plataforma.ponteiro_relativo = true;
    b.plataforma.linhas_por_passo = 100.0;
    b.plataforma.trava_concedida = false;
    b.inicia();
    b.plataforma.avanca(199);
    QCOMPARE(qs(b.displays.texto(TDisplay::Label2)), QString());
    b.plataforma.avanca(1);
    QCOMPARE(mostrado(b), sem_velocidade(sem_leitura, ""));
    QVERIFY(!b.displays.texto(TDisplay::Edit1).empty());  // the clock goes on

    b.plataforma.avanca(800);
    b.plataforma.trava(true);
    b.plataforma.avanca(4000);
    QCOMPARE(mostrado(b), sem_velocidade(sem_leitura, ""));
    b.plataforma.avanca(5000);
    QCOMPARE(mostrado(b), limite_18);
}

// Where the session cannot deliver the rotor's motion (XWayland) a start
// neither measures nor hides the pointer, and says so to its front-end.
void TTeste_sessao::sessao_sem_sensor_recusa()
{
    TBancada b;
    b.plataforma.legivel = false;
    QCOMPARE(b.sessao.btn_inicia_medicaoClick(), TSessao_medicao::TInicio::sem_sensor);
    QVERIFY(!b.plataforma.timer_habilitado(TTimer::Timer1));
    QVERIFY(!b.plataforma.timer_habilitado(TTimer::Timer2));
    QCOMPARE(b.plataforma.contador_cursor, 0);
    QVERIFY(b.displays.escritas.empty());
}

QTEST_GUILESS_MAIN(TTeste_sessao)
#include "tst_sessao.moc"
