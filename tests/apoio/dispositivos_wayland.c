// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
/* A virtual mouse and keyboard on a wlroots compositor (sway), for the
 * end-to-end tests: one command a line on stdin, "ok" on stdout once the
 * compositor has taken it.
 *
 *   r DX DY      relative motion, as a mouse reports it
 *   a X Y        to that point of the layout (of LARGURA x ALTURA, the arguments)
 *   b CODE 1|0   button press or release (evdev code, 272 = left)
 *   t CODE 1|0   key press or release (evdev code), through a US keymap
 *
 * Usage: dispositivos_wlr LARGURA ALTURA, with WAYLAND_DISPLAY set. */
#define _GNU_SOURCE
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
};

static void anuncio(void* dados, struct wl_registry* registro, uint32_t nome, const char* interface,
                    uint32_t versao)
{
    (void)versao;
    struct globais* g = dados;
    if (!g->assento && strcmp(interface, wl_seat_interface.name) == 0)
        g->assento = wl_registry_bind(registro, nome, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->gerente_ponteiro = wl_registry_bind(registro, nome, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g->gerente_teclado = wl_registry_bind(registro, nome, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void remocao(void* dados, struct wl_registry* registro, uint32_t nome)
{
    (void)dados, (void)registro, (void)nome;
}

static const struct wl_registry_listener ouvinte_registro = {anuncio, remocao};

static uint32_t agora_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

/* The keyboard's keymap: the default one of libxkbcommon (us), in a file the
 * compositor maps. Returns the keymap's state, which the keys then move. */
static struct xkb_state* envia_mapa(struct zwp_virtual_keyboard_v1* teclado)
{
    struct xkb_context* contexto = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_keymap* mapa = contexto ? xkb_keymap_new_from_names(contexto, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS)
                                       : NULL;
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

/* A key, and the modifiers it leaves: wlroots takes a virtual keyboard's
 * modifiers only from the client, never from its keys. */
static void tecla(struct zwp_virtual_keyboard_v1* teclado, struct xkb_state* estado, uint32_t codigo,
                  uint32_t pressionada)
{
    zwp_virtual_keyboard_v1_key(teclado, agora_ms(), codigo, pressionada);
    /* xkb numbers keys 8 above evdev. */
    xkb_state_update_key(estado, codigo + 8, pressionada ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(teclado, xkb_state_serialize_mods(estado, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(estado, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(estado, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(estado, XKB_STATE_LAYOUT_EFFECTIVE));
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LARGURA ALTURA\n", argv[0]);
        return 2;
    }
    const uint32_t largura = (uint32_t)atoi(argv[1]), altura = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "dispositivos_wlr: no Wayland display\n");
        return 1;
    }
    struct globais g = {0};
    wl_registry_add_listener(wl_display_get_registry(display), &ouvinte_registro, &g);
    wl_display_roundtrip(display);
    if (!g.assento || !g.gerente_ponteiro || !g.gerente_teclado) {
        fprintf(stderr, "dispositivos_wlr: the compositor offers no seat, virtual pointer or virtual keyboard\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* ponteiro =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.gerente_ponteiro, g.assento);
    struct zwp_virtual_keyboard_v1* teclado =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.gerente_teclado, g.assento);
    struct xkb_state* estado = envia_mapa(teclado);
    if (!estado) {
        fprintf(stderr, "dispositivos_wlr: no keymap\n");
        return 1;
    }

    char linha[128];
    char comando;
    double a, b;
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(linha, sizeof linha, stdin)) {
        if (sscanf(linha, " %c %lf %lf", &comando, &a, &b) != 3) {
            fprintf(stderr, "dispositivos_wlr: unknown command %s", linha);
            return 2;
        }
        switch (comando) {
        case 'r':
            zwlr_virtual_pointer_v1_motion(ponteiro, agora_ms(), wl_fixed_from_double(a), wl_fixed_from_double(b));
            zwlr_virtual_pointer_v1_frame(ponteiro);
            break;
        case 'a':
            zwlr_virtual_pointer_v1_motion_absolute(ponteiro, agora_ms(), (uint32_t)a, (uint32_t)b, largura, altura);
            zwlr_virtual_pointer_v1_frame(ponteiro);
            break;
        case 'b':
            zwlr_virtual_pointer_v1_button(ponteiro, agora_ms(), (uint32_t)a, (uint32_t)b);
            zwlr_virtual_pointer_v1_frame(ponteiro);
            break;
        case 't': tecla(teclado, estado, (uint32_t)a, (uint32_t)b); break;
        default: fprintf(stderr, "dispositivos_wlr: unknown command %s", linha); return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "dispositivos_wlr: the compositor closed the connection\n");
            return 1;
        }
        puts("ok");
    }
    xkb_state_unref(estado);
    zwp_virtual_keyboard_v1_destroy(teclado);
    zwlr_virtual_pointer_v1_destroy(ponteiro);
    wl_display_disconnect(display);
    return 0;
}
