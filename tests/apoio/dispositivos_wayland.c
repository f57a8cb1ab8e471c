// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
/* A virtual mouse and keyboard on a Wayland compositor, for the end-to-end
 * tests: one command a line on stdin, "ok" on stdout once the compositor has
 * taken it. It speaks wlroots' virtual pointer and keyboard (sway) or KWin's
 * fake input, whichever the compositor offers.
 *
 *   r DX DY      relative motion, as a mouse reports it
 *   a X Y        to that point of the layout (of LARGURA x ALTURA, the arguments)
 *   b CODE 1|0   button press or release (evdev code, 272 = left)
 *   t CODE 1|0   key press or release (evdev code), through a US keymap
 *
 * Usage: dispositivos_wayland LARGURA ALTURA, with WAYLAND_DISPLAY set. */
#define _GNU_SOURCE
#include "fake-input-client-protocol.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

struct globais {
    struct wl_seat* assento;
    struct zwlr_virtual_pointer_manager_v1* gerente_ponteiro;
    struct zwp_virtual_keyboard_manager_v1* gerente_teclado;
    struct org_kde_kwin_fake_input* entrada_kwin;
};

static void anuncio(void* dados, struct wl_registry* registro, uint32_t nome, const char* interface,
                    uint32_t versao)
{
    struct globais* g = dados;
    if (!g->assento && strcmp(interface, wl_seat_interface.name) == 0)
        g->assento = wl_registry_bind(registro, nome, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->gerente_ponteiro = wl_registry_bind(registro, nome, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g->gerente_teclado = wl_registry_bind(registro, nome, &zwp_virtual_keyboard_manager_v1_interface, 1);
    /* Keys came to fake input in its version 4. */
    else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && versao >= 4)
        g->entrada_kwin = wl_registry_bind(registro, nome, &org_kde_kwin_fake_input_interface, 4);
}

static void remocao(void* dados, struct wl_registry* registro, uint32_t nome)
{
    (void)dados, (void)registro, (void)nome;
}

static const struct wl_registry_listener ouvinte_registro = {anuncio, remocao};

/* One way to move, press and type; the layout's size for absolute motion. */
struct dispositivos {
    void (*relativo)(struct dispositivos*, double dx, double dy);
    void (*absoluto)(struct dispositivos*, double x, double y);
    void (*botao)(struct dispositivos*, uint32_t codigo, uint32_t pressionado);
    void (*tecla)(struct dispositivos*, uint32_t codigo, uint32_t pressionada);
    uint32_t largura, altura;
    struct zwlr_virtual_pointer_v1* ponteiro;
    struct zwp_virtual_keyboard_v1* teclado;
    struct xkb_state* estado;
    struct org_kde_kwin_fake_input* entrada_kwin;
};

static uint32_t agora_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void relativo_wlr(struct dispositivos* d, double dx, double dy)
{
    zwlr_virtual_pointer_v1_motion(d->ponteiro, agora_ms(), wl_fixed_from_double(dx),
                                   wl_fixed_from_double(dy));
    zwlr_virtual_pointer_v1_frame(d->ponteiro);
}

static void absoluto_wlr(struct dispositivos* d, double x, double y)
{
    zwlr_virtual_pointer_v1_motion_absolute(d->ponteiro, agora_ms(), (uint32_t)x, (uint32_t)y, d->largura,
                                            d->altura);
    zwlr_virtual_pointer_v1_frame(d->ponteiro);
}

static void botao_wlr(struct dispositivos* d, uint32_t codigo, uint32_t pressionado)
{
    zwlr_virtual_pointer_v1_button(d->ponteiro, agora_ms(), codigo, pressionado);
    zwlr_virtual_pointer_v1_frame(d->ponteiro);
}

/* A key, and the modifiers it leaves: wlroots takes a virtual keyboard's
 * modifiers only from the client, never from its keys. */
static void tecla_wlr(struct dispositivos* d, uint32_t codigo, uint32_t pressionada)
{
    zwp_virtual_keyboard_v1_key(d->teclado, agora_ms(), codigo, pressionada);
    /* xkb numbers keys 8 above evdev. */
    xkb_state_update_key(d->estado, codigo + 8, pressionada ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(d->teclado,
                                      xkb_state_serialize_mods(d->estado, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(d->estado, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(d->estado, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(d->estado, XKB_STATE_LAYOUT_EFFECTIVE));
}

/* The keyboard's keymap: the default one of libxkbcommon (us), in a file the
 * compositor maps. Returns the keymap's state, which the keys then move. */
static struct xkb_state* envia_mapa(struct zwp_virtual_keyboard_v1* teclado)
{
    struct xkb_context* contexto = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_keymap* mapa =
        contexto ? xkb_keymap_new_from_names(contexto, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    char* texto = mapa ? xkb_keymap_get_as_string(mapa, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    int arquivo = texto ? memfd_create("mapa-teclado", MFD_CLOEXEC) : -1;
    size_t tamanho = texto ? strlen(texto) + 1 : 0;
    struct xkb_state* estado = NULL;
    if (arquivo >= 0 && write(arquivo, texto, tamanho) == (ssize_t)tamanho) {
        zwp_virtual_keyboard_v1_keymap(teclado, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, arquivo, (uint32_t)tamanho);
        estado = xkb_state_new(mapa);
    }
    if (arquivo >= 0)
        close(arquivo);
    free(texto);
    xkb_keymap_unref(mapa);
    xkb_context_unref(contexto);
    return estado;
}

static int prepara_wlr(struct dispositivos* d, const struct globais* g)
{
    d->ponteiro = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g->gerente_ponteiro, g->assento);
    d->teclado = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g->gerente_teclado, g->assento);
    d->estado = envia_mapa(d->teclado);
    d->relativo = relativo_wlr;
    d->absoluto = absoluto_wlr;
    d->botao = botao_wlr;
    d->tecla = tecla_wlr;
    if (!d->estado)
        fprintf(stderr, "dispositivos_wayland: no keymap\n");
    return d->estado != NULL;
}

static void relativo_kwin(struct dispositivos* d, double dx, double dy)
{
    org_kde_kwin_fake_input_pointer_motion(d->entrada_kwin, wl_fixed_from_double(dx),
                                           wl_fixed_from_double(dy));
}

static void absoluto_kwin(struct dispositivos* d, double x, double y)
{
    org_kde_kwin_fake_input_pointer_motion_absolute(d->entrada_kwin, wl_fixed_from_double(x),
                                                    wl_fixed_from_double(y));
}

static void botao_kwin(struct dispositivos* d, uint32_t codigo, uint32_t pressionado)
{
    org_kde_kwin_fake_input_button(d->entrada_kwin, codigo, pressionado);
}

/* KWin runs fake keys through its own keymap, modifiers included. */
static void tecla_kwin(struct dispositivos* d, uint32_t codigo, uint32_t pressionada)
{
    org_kde_kwin_fake_input_keyboard_key(d->entrada_kwin, codigo, pressionada);
}

static int prepara_kwin(struct dispositivos* d, const struct globais* g)
{
    d->entrada_kwin = g->entrada_kwin;
    /* KWin ignores fake input until the client has said who it is. */
    org_kde_kwin_fake_input_authenticate(d->entrada_kwin, "Ventara tests", "drive the program as a person");
    d->relativo = relativo_kwin;
    d->absoluto = absoluto_kwin;
    d->botao = botao_kwin;
    d->tecla = tecla_kwin;
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LARGURA ALTURA\n", argv[0]);
        return 2;
    }
    struct dispositivos d = {.largura = (uint32_t)atoi(argv[1]), .altura = (uint32_t)atoi(argv[2])};
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "dispositivos_wayland: no Wayland display\n");
        return 1;
    }
    struct globais g = {0};
    wl_registry_add_listener(wl_display_get_registry(display), &ouvinte_registro, &g);
    wl_display_roundtrip(display);
    int prontos = 0;
    if (g.assento && g.gerente_ponteiro && g.gerente_teclado)
        prontos = prepara_wlr(&d, &g);
    else if (g.entrada_kwin)
        prontos = prepara_kwin(&d, &g);
    else
        fprintf(stderr,
                "dispositivos_wayland: the compositor offers neither wlroots' virtual devices nor "
                "KWin's fake input\n");
    if (!prontos)
        return 1;

    char linha[128];
    char comando;
    double a, b;
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(linha, sizeof linha, stdin)) {
        if (sscanf(linha, " %c %lf %lf", &comando, &a, &b) != 3) {
            fprintf(stderr, "dispositivos_wayland: unknown command %s", linha);
            return 2;
        }
        switch (comando) {
        case 'r': d.relativo(&d, a, b); break;
        case 'a': d.absoluto(&d, a, b); break;
        case 'b': d.botao(&d, (uint32_t)a, (uint32_t)b); break;
        case 't': d.tecla(&d, (uint32_t)a, (uint32_t)b); break;
        default: fprintf(stderr, "dispositivos_wayland: unknown command %s", linha); return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "dispositivos_wayland: the compositor closed the connection\n");
            return 1;
        }
        puts("ok");
    }
    wl_display_disconnect(display);
    return 0;
}
