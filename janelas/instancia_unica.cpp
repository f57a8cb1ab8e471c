// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "instancia_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono;

namespace {

// A later start sends "mostra", or "mostra <activation token>", on one line;
// the running instance answers "ok" once its window was brought forward.
constexpr char pedido[] = "mostra";
constexpr char resposta[] = "ok\n";
constexpr qsizetype maior_pedido = 4096;

// The display as the platform reaches it, or empty where there is none.
QByteArray chave_do_display(const TSessao& sessao)
{
    if (sessao.plataforma.startsWith("wayland")) {
        // Where libwayland looks for the compositor's socket.
        QByteArray soquete = sessao.wayland_display.isEmpty() ? "wayland-0" : sessao.wayland_display;
        if (!soquete.startsWith('/'))
            soquete = sessao.pasta_runtime + '/' + soquete;
        return "wayland:" + QDir::cleanPath(QString::fromLocal8Bit(soquete)).toLocal8Bit();
    }
    if (!sessao.plataforma.isEmpty() && !sessao.plataforma.startsWith("xcb"))
        return {};
    // host:display.screen; every screen of a display shares its one pointer.
    const qsizetype dois_pontos = sessao.display.lastIndexOf(':');
    const qsizetype ponto = dois_pontos < 0 ? -1 : sessao.display.indexOf('.', dois_pontos);
    return "x11:" + (ponto < 0 ? sessao.display : sessao.display.left(ponto));
}

// A file descriptor closed when it goes.
class TDescritor {
public:
    explicit TDescritor(int descritor) : descritor_(descritor) {}
    ~TDescritor()
    {
        if (descritor_ >= 0)
            ::close(descritor_);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;

    int get() const { return descritor_; }
    int solta() { return std::exchange(descritor_, -1); }

private:
    int descritor_;
};

TDescritor novo_soquete()
{
    return TDescritor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

struct TEndereco {
    sockaddr_un endereco{};
    socklen_t tamanho = 0;

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&endereco); }
};

// A leading NUL puts the name in the abstract namespace, where the address's
// length, not a terminator, ends it.
TEndereco endereco_abstrato(const QByteArray& nome)
{
    TEndereco endereco;
    endereco.endereco.sun_family = AF_UNIX;
    const auto tamanho = std::min<std::size_t>(nome.size(), sizeof endereco.endereco.sun_path - 1);
    std::memcpy(endereco.endereco.sun_path + 1, nome.constData(), tamanho);
    endereco.tamanho = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + tamanho);
    return endereco;
}

// Whether the process at the other end runs as this one's user. Anybody may
// bind or reach a name in the abstract namespace.
bool do_mesmo_usuario(int soquete)
{
    ucred credencial{};
    socklen_t tamanho = sizeof credencial;
    return ::getsockopt(soquete, SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) == 0
        && credencial.uid == ::geteuid();
}

// Waits until the socket is ready for evento, or its peer left, up to fim.
bool espera(int soquete, short evento, steady_clock::time_point fim)
{
    for (;;) {
        const auto resta = std::max(duration_cast<milliseconds>(fim - steady_clock::now()), milliseconds(0));
        pollfd alvo{soquete, evento, 0};
        const int prontos = ::poll(&alvo, 1, static_cast<int>(resta.count()));
        if (prontos > 0)
            return true;
        if (prontos == 0 || errno != EINTR)
            return false;
    }
}

// Asks the instance that holds the name to bring its window forward; nothing
// when none listens there (it has just ended, or not listened yet).
std::optional<TInstancia_unica::TInicio> pede_a_frente(const TEndereco& endereco, const QByteArray& ficha,
                                                       milliseconds prazo)
{
    using TInicio = TInstancia_unica::TInicio;
    const auto fim = steady_clock::now() + prazo;
    const TDescritor soquete = novo_soquete();
    if (soquete.get() < 0)
        return TInicio::sem_guarda;
    if (::connect(soquete.get(), endereco.get(), endereco.tamanho) != 0) {
        if (errno == ECONNREFUSED)
            return std::nullopt;
        // EAGAIN: its queue of waiting starts is full, it accepts none.
        return errno == EAGAIN ? TInicio::outra_calada : TInicio::sem_guarda;
    }
    if (!do_mesmo_usuario(soquete.get()))
        return TInicio::sem_guarda;
    QByteArray linha = pedido;
    if (!ficha.isEmpty() && !ficha.contains('\n') && ficha.size() < maior_pedido - linha.size() - 2)
        linha += ' ' + ficha;
    linha += '\n';
    // A fresh socket's buffer takes so short a line whole.
    if (::send(soquete.get(), linha.constData(), linha.size(), MSG_NOSIGNAL) != linha.size())
        return TInicio::outra_calada;
    QByteArray lido;
    char bloco[16];
    while (!lido.endsWith('\n') && lido.size() < qsizetype(sizeof resposta)
           && espera(soquete.get(), POLLIN, fim)) {
        const ssize_t lidos = ::recv(soquete.get(), bloco, sizeof bloco, 0);
        if (lidos > 0)
            lido.append(bloco, lidos);
        else if (lidos == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }
    return lido == resposta ? TInicio::outra_mostrada : TInicio::outra_calada;
}

// One later start's request, read as it arrives, answered and closed once whole.
class TPedido : public QObject {
public:
    TPedido(int soquete, const std::function<void(const QByteArray&)>& traz_a_frente, QObject* dono)
        : QObject(dono), soquete_(soquete), traz_a_frente_(traz_a_frente),
          aviso_(soquete, QSocketNotifier::Read)
    {
        connect(&aviso_, &QSocketNotifier::activated, this, &TPedido::le);
    }

private:
    void le()
    {
        char bloco[256];
        const ssize_t lidos = ::recv(soquete_.get(), bloco, sizeof bloco, 0);
        if (lidos < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (lidos > 0)
            texto_.append(bloco, lidos);
        const qsizetype fim_da_linha = texto_.indexOf('\n');
        if (fim_da_linha < 0 && lidos > 0 && texto_.size() < maior_pedido)
            return;
        if (fim_da_linha >= 0)
            responde(texto_.left(fim_da_linha));
        aviso_.setEnabled(false);
        deleteLater();
    }

    void responde(const QByteArray& linha)
    {
        const QByteArrayList partes = linha.split(' ');
        if (partes.size() > 2 || partes.front() != pedido)
            return;
        traz_a_frente_(partes.value(1));
        ::send(soquete_.get(), resposta, sizeof resposta - 1, MSG_NOSIGNAL);
    }

    TDescritor soquete_;
    const std::function<void(const QByteArray&)>& traz_a_frente_;
    QSocketNotifier aviso_;
    QByteArray texto_;
};

}  // namespace

TSessao sessao_atual()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("XDG_RUNTIME_DIR"), ::geteuid()};
}

QByteArray nome_da_instancia(const TSessao& sessao)
{
    const QByteArray chave = chave_do_display(sessao);
    if (chave.isEmpty())
        return {};
    // Hashed: a Wayland socket's path may be longer than a socket's name can be.
    return "ventara-" + QByteArray::number(sessao.usuario) + '-'
        + QCryptographicHash::hash(chave, QCryptographicHash::Sha256).toHex().left(40);
}

TInstancia_unica::TInstancia_unica(const QByteArray& nome, const QByteArray& ficha, milliseconds prazo)
{
    if (nome.isEmpty())
        return;
    const TEndereco endereco = endereco_abstrato(nome);
    // Between a look at the name and the claim of it the holder may end, or be
    // about to listen: a few tries, a moment apart.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        TDescritor soquete = novo_soquete();
        if (soquete.get() < 0)
            return;
        if (::bind(soquete.get(), endereco.get(), endereco.tamanho) == 0) {
            if (::listen(soquete.get(), 8) == 0) {
                soquete_ = soquete.solta();
                inicio_ = TInicio::primeira;
            }
            return;
        }
        if (errno != EADDRINUSE)
            return;
        if (const auto inicio = pede_a_frente(endereco, ficha, prazo)) {
            inicio_ = *inicio;
            return;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
}

TInstancia_unica::~TInstancia_unica()
{
    aviso_.reset();
    if (soquete_ >= 0)
        ::close(soquete_);
}

void TInstancia_unica::atende(std::function<void(const QByteArray&)> traz_a_frente)
{
    if (soquete_ < 0)
        return;
    traz_a_frente_ = std::move(traz_a_frente);
    aviso_ = std::make_unique<QSocketNotifier>(soquete_, QSocketNotifier::Read);
    connect(aviso_.get(), &QSocketNotifier::activated, this, &TInstancia_unica::aceita);
}

void TInstancia_unica::aceita()
{
    for (;;) {
        const int cliente = ::accept4(soquete_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (cliente < 0)
            return;
        if (do_mesmo_usuario(cliente))
            new TPedido(cliente, traz_a_frente_, this);
        else
            ::close(cliente);
    }
}
