// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "plataforma_x11.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

// Last: Xlib's macros would clash with names in the headers above.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Hiding the pointer of the whole screen needs XFixes 4.
bool tem_xfixes(xcb_connection_t* conexao)
{
    if (!conexao)
        return false;
    const std::unique_ptr<xcb_xfixes_query_version_reply_t, decltype(&std::free)> versao(
        xcb_xfixes_query_version_reply(conexao, xcb_xfixes_query_version(conexao, 4, 0), nullptr),
        &std::free);
    return versao && versao->major_version >= 4;
}

// XWayland gives an X11 client the pointer only while it is over the client's
// windows and ignores warps once it leaves them: the rotor cannot be read.
// Newer XWayland servers name themselves by an extension; the one of Debian 12
// only by the names of its input devices ("xwayland-pointer:13").
bool e_xwayland(xcb_connection_t* conexao)
{
    if (!conexao)
        return false;
    static constexpr char nome[] = "XWAYLAND";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> extensao(
        xcb_query_extension_reply(conexao, xcb_query_extension(conexao, std::strlen(nome), nome), nullptr),
        &std::free);
    if (extensao && extensao->present)
        return true;
    const std::unique_ptr<xcb_input_list_input_devices_reply_t, decltype(&std::free)> dispositivos(
        xcb_input_list_input_devices_reply(conexao, xcb_input_list_input_devices(conexao), nullptr),
        &std::free);
    if (!dispositivos)
        return false;
    for (auto nomes = xcb_input_list_input_devices_names_iterator(dispositivos.get()); nomes.rem;
         xcb_str_next(&nomes)) {
        const std::string_view dispositivo(xcb_str_name(nomes.data), xcb_str_name_length(nomes.data));
        if (dispositivo.starts_with("xwayland-"))
            return true;
    }
    return false;
}

}  // namespace

TPlataforma_x11::TPlataforma_x11(QObject* parent)
    : TPlataforma_qt(parent), xfixes_(tem_xfixes(conexao_x11())), sensor_legivel_(!e_xwayland(conexao_x11()))
{
}

TPlataforma_x11::~TPlataforma_x11()
{
    mostra_ponteiro_oculto();
}

// XWayland makes its input devices only once the compositor's seat has a pointer,
// which may come after the program's start: asked again at each start.
bool TPlataforma_x11::sensor_legivel() const
{
    sensor_legivel_ = !e_xwayland(conexao_x11());
    return sensor_legivel_;
}

// The pointer is read and moved in the screen's own pixels: Qt's positions are
// scaled on a high-density screen, where the band around row 300 would grow and
// a slow rotor would count fewer pulses.
TPosicao TPlataforma_x11::le_ponteiro()
{
    if (xcb_connection_t* conexao = conexao_amostras()) {
        const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> ponteiro(
            xcb_query_pointer_reply(conexao, xcb_query_pointer(conexao, raiz_x11(conexao)), nullptr),
            &std::free);
        if (ponteiro)
            return {ponteiro->root_x, ponteiro->root_y};
    }
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void TPlataforma_x11::move_ponteiro(TPosicao destino)
{
    if (xcb_connection_t* conexao = conexao_amostras()) {
        // X positions are 16-bit; beyond that the server stops the pointer at the edge anyway.
        const auto linha_x11 = [](std::int32_t v) {
            return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
        };
        xcb_warp_pointer(conexao, XCB_NONE, raiz_x11(conexao), 0, 0, 0, 0, linha_x11(destino.x),
                         linha_x11(destino.y));
        xcb_flush(conexao);
        return;
    }
    QCursor::setPos(destino.x, destino.y);
}

// The samples read and move the pointer on a connection of their own: a reply
// on Qt's connection is read by Qt's event thread, which then wakes this one,
// two wake-ups more in every sample. Opened at the first sample, on Qt's display;
// where it cannot be opened, Qt's connection serves.
xcb_connection_t* TPlataforma_x11::conexao_amostras()
{
    xcb_connection_t* conexao_qt = conexao_x11();
    if (conexao_qt && !conexao_amostras_tentada_) {
        conexao_amostras_tentada_ = true;
        Display* display = qApp->nativeInterface<QNativeInterface::QX11Application>()->display();
        TConexao_x11 propria(xcb_connect(display ? DisplayString(display) : nullptr, nullptr));
        if (xcb_connection_has_error(propria.get()) == 0)
            conexao_amostras_ = std::move(propria);
    }
    return conexao_amostras_ ? conexao_amostras_.get() : conexao_qt;
}

// The screens in their own pixels, as the pointer is read.
std::optional<TLinhas_tela> TPlataforma_x11::linhas_da_tela(TPosicao posicao)
{
    for (const QScreen* tela : QGuiApplication::screens()) {
        const QRect area = tela->handle()->geometry();
        if (area.contains(posicao.x, posicao.y))
            return TLinhas_tela{area.top(), area.bottom()};
    }
    return std::nullopt;
}

void TPlataforma_x11::ponteiro_ocultado(bool oculto)
{
    xcb_connection_t* conexao = conexao_x11();
    if (oculto)
        eventos_ponteiro_.suspende(conexao);
    else
        eventos_ponteiro_.retoma(conexao);
    if (!xfixes_)
        return;
    // The X server undoes an XFixes hide when this client's connection closes,
    // so the pointer comes back after SIGTERM or a crash with no signal handler;
    // a replacement for this mechanism must keep that property.
    for (auto tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)); tela.rem; xcb_screen_next(&tela)) {
        if (oculto)
            xcb_xfixes_hide_cursor(conexao, tela.data->root);
        else
            xcb_xfixes_show_cursor(conexao, tela.data->root);
    }
    xcb_flush(conexao);
}
