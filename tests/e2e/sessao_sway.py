# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""A headless sway session for tests: one output of 1280x1024 drawn in memory,
a virtual mouse and keyboard made by the tests' own client (dispositivos_wayland,
with wlroots' virtual-pointer and virtual-keyboard protocols), and frames of the
output taken with grim.

sway refuses to run as root: run as root, the session runs it as the user
USUARIO, made here the first time. Every process started here ends, and the
session's folders go, when the context manager is left."""
import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile

from comum import Compositor, Falha, espera, termina
from dispositivos_wayland import ClienteDispositivos

LARGURA, ALTURA = 1280, 1024
USUARIO = 'ventara-sway'

# Focus follows the mouse, sway's default, as on a user's desktop; pointer locks
# must be allowed by the seat.
CONFIGURACAO = f"""output HEADLESS-1 resolution {LARGURA}x{ALTURA} position 0 0 background #336699 solid_color
seat * pointer_constraint enable
xwayland disable
"""


def usuario_de_teste():
    """(uid, gid) sway runs as: this process's own unless it is root's; then the
    test user's, made with useradd when missing."""
    if os.geteuid() != 0:
        return None
    try:
        conta = pwd.getpwnam(USUARIO)
    except KeyError:
        subprocess.run(['useradd', '--system', '--no-create-home', '--shell', '/usr/sbin/nologin', USUARIO],
                       check=True)
        conta = pwd.getpwnam(USUARIO)
    return conta.pw_uid, conta.pw_gid


class SessaoSway(Compositor):
    """sway on a headless output; its Wayland socket in self.socket."""

    do_registro = 'sway'
    area_de_trabalho = 'sway'

    def __init__(self):
        self.processos = []
        self.usuario = usuario_de_teste()
        # sway's runtime folder is its user's; the program's and the tools' are ours.
        self.pasta_sway = tempfile.mkdtemp(prefix='ventara-sway-')
        self.pasta = tempfile.mkdtemp(prefix='ventara-wayland-')
        for pasta in (self.pasta_sway, self.pasta):
            os.chmod(pasta, 0o700)
        if self.usuario:
            os.chown(self.pasta_sway, *self.usuario)
        self.registro = os.path.join(self.pasta, 'sway.log')
        self.socket = None

    def _inicia(self):
        configuracao = os.path.join(self.pasta_sway, 'config')
        with open(configuracao, 'w') as f:
            f.write(CONFIGURACAO)
        ambiente = {'PATH': os.environ['PATH'], 'HOME': self.pasta_sway, 'XDG_RUNTIME_DIR': self.pasta_sway,
                    'WLR_BACKENDS': 'headless', 'WLR_LIBINPUT_NO_DEVICES': '1', 'WLR_RENDERER': 'pixman',
                    'WLR_HEADLESS_OUTPUTS': '1'}
        usuario = dict(user=self.usuario[0], group=self.usuario[1], extra_groups=[]) if self.usuario else {}
        with open(self.registro, 'ab') as saida:
            sway = subprocess.Popen(['sway', '-c', configuracao], env=ambiente, stdout=saida,
                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, cwd=self.pasta_sway,
                                    **usuario)
        self.processos.append(sway)

        def pronto():
            if sway.poll() is not None:
                raise Falha(f'sway ended with status {sway.returncode}; its log:\n{self.le_registro()}')
            # sway names its socket itself, wayland-0 in a runtime folder of its own;
            # clients are given its full path and keep the session's runtime folder.
            return next((os.path.join(self.pasta_sway, f) for f in os.listdir(self.pasta_sway)
                         if f.startswith('wayland-') and not f.endswith('.lock')), None)
        self.socket = espera(pronto, bool, 10.0, 'the Wayland socket of sway')

    def arvore(self):
        """sway's tree of outputs, workspaces and windows, from its IPC."""
        socket_ipc = glob.glob(os.path.join(self.pasta_sway, 'sway-ipc.*.sock'))[0]
        return json.loads(subprocess.run(['swaymsg', '-s', socket_ipc, '-r', '-t', 'get_tree'], check=True,
                                         stdout=subprocess.PIPE).stdout)

    def janelas(self):
        """Every window in the tree, in stacking order (floating ones last)."""
        pendentes = [self.arvore()]
        while pendentes:
            no = pendentes.pop(0)
            if no.get('pid'):
                yield no
            pendentes.extend(no.get('nodes', []) + no.get('floating_nodes', []))

    def lugar_da_janela(self, titulo, largura, altura):
        """Where the content of the shown window of that size stands on the output,
        or None; of that title too, unless the title is empty."""
        no = next((j for j in self.janelas() if j.get('visible') and titulo in ('', j.get('name'))
                   and (j['window_rect']['width'], j['window_rect']['height']) == (largura, altura)), None)
        return no and (no['rect']['x'] + no['window_rect']['x'], no['rect']['y'] + no['window_rect']['y'])

    def janela_focada(self):
        return next((j['name'] for j in self.janelas() if j.get('focused')), None)

    def encerra(self):
        for processo in reversed(self.processos):
            termina(processo)
        self.processos = []
        for pasta in (self.pasta, self.pasta_sway):
            shutil.rmtree(pasta, ignore_errors=True)


class DispositivosSway(ClienteDispositivos):
    """The virtual mouse and keyboard of the session, and frames of its output."""

    def __init__(self, sessao, cliente):
        super().__init__(sessao, cliente, LARGURA, ALTURA)

    def _grim(self, *argumentos):
        return subprocess.run(['grim', *argumentos], env=self.sessao.ambiente(), stdout=subprocess.PIPE,
                              check=True).stdout

    def quadros(self):
        """The output's picture now, twice, as sessao_mutter gives it with the cursor
        and without: bytes, 3 per pixel (RGB), row after row. sway draws the cursor
        of a headless output into the picture itself: both frames hold it."""
        quadros = []
        for argumentos in (('-c',), ()):
            ppm = self._grim('-t', 'ppm', *argumentos, '-')
            # P6, width, height, 255, each after white space; the pixels follow one more.
            cabecalho = ppm.split(maxsplit=4)
            if cabecalho[:4] != [b'P6', str(LARGURA).encode(), str(ALTURA).encode(), b'255']:
                raise Falha(f'grim gave a frame headed {cabecalho[:4]}, expected {LARGURA}x{ALTURA} P6')
            quadros.append(ppm[-LARGURA * ALTURA * 3:])
        return quadros

    def retrata(self, nome):
        """A PNG of the output, cursor drawn, in $VENTARA_RETRATOS when that is set."""
        pasta = os.environ.get('VENTARA_RETRATOS')
        if pasta:
            os.makedirs(pasta, exist_ok=True)
            self._grim('-c', os.path.join(pasta, nome + '.png'))
