# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""A headless KWin session (Plasma's compositor) for tests: one virtual output of
1280x1024, a virtual mouse and keyboard made by the tests' own client
(dispositivos_wayland, with KWin's fake input), frames of the output from KWin's
screenshot interface, and the places of the windows from a KWin script.

Run inside a D-Bus session of its own (dbus-run-session): KWin's interfaces are
there. KWin keeps its settings in a home folder of the session's own. Every
process started here ends, and the session's folder goes, when the context
manager is left."""
import json
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import zlib

import dbus

from comum import Compositor, Falha, espera, termina
from dispositivos_wayland import ClienteDispositivos

LARGURA, ALTURA = 1280, 1024
KWIN = 'org.kde.KWin'
CAPTURA = 'org.kde.KWin.ScreenShot2'
SCRIPTS = 'org.kde.kwin.Scripting'
MARCA = 'ventara-janelas '  # heads the line a script prints its answer on


class SessaoKwin(Compositor):
    """kwin_wayland --virtual; its Wayland socket's name in self.socket."""

    do_registro = 'kwin_wayland'
    area_de_trabalho = 'KDE'

    def __init__(self):
        self.processos = []
        self.pasta = tempfile.mkdtemp(prefix='ventara-kwin-')
        os.chmod(self.pasta, 0o700)
        self.registro = os.path.join(self.pasta, 'kwin.log')
        self.socket = 'ventara-kwin'
        self.perguntas = 0

    def _inicia(self):
        # The installed kwin_wayland carries the capability to raise its own limits;
        # where the tests run without it (a container), its exec fails with EPERM. A
        # copy carries none. It keeps the name: KWin's own Qt platform loads only in
        # a program named kwin_wayland.
        kwin = os.path.join(self.pasta, 'kwin_wayland')
        shutil.copy(shutil.which('kwin_wayland'), kwin)
        casa = os.path.join(self.pasta, 'casa')
        os.mkdir(casa)
        ambiente = dict(self.ambiente(), HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, '.config'),
                        XDG_DATA_HOME=os.path.join(casa, '.local', 'share'),
                        # The tests' devices and captures, and KWin's scripts' print() in its log.
                        KWIN_WAYLAND_NO_PERMISSION_CHECKS='1', KWIN_SCREENSHOT_NO_PERMISSION_CHECKS='1',
                        QT_LOGGING_RULES='js.debug=true')
        for nome in ('WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            ambiente.pop(nome, None)
        with open(self.registro, 'ab') as saida:
            processo = subprocess.Popen([kwin, '--virtual', '--no-lockscreen', '--socket', self.socket,
                                         '--width', str(LARGURA), '--height', str(ALTURA)],
                                        env=ambiente, stdout=saida, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, cwd=casa)
        self.processos.append(processo)
        barramento = dbus.SessionBus()

        def pronto():
            if processo.poll() is not None:
                raise Falha(f'kwin_wayland ended with status {processo.returncode}; its log:\n'
                            f'{self.le_registro()}')
            # The screenshot interface comes with KWin's effects, after its name.
            return (os.path.exists(os.path.join(self.pasta, self.socket)) and barramento.name_has_owner(KWIN)
                    and 'ScreenShot2' in barramento.get_object(KWIN, '/org/kde/KWin', introspect=False)
                    .Introspect(dbus_interface='org.freedesktop.DBus.Introspectable'))
        espera(pronto, bool, 15.0, 'KWin on its socket and its screenshots on the D-Bus session')
        self.captura = dbus.Interface(barramento.get_object(KWIN, '/org/kde/KWin/ScreenShot2'), CAPTURA)
        self.scripts = dbus.Interface(barramento.get_object(KWIN, '/Scripting'), SCRIPTS)

    def janelas(self):
        """Every normal window and dialog: its caption, the box of its surface on
        the output, whether it is the active one; from a script KWin runs, which
        prints them."""
        self.perguntas += 1
        nome = f'ventara-{self.perguntas}'
        script = os.path.join(self.pasta, nome + '.js')
        with open(script, 'w') as f:
            f.write(f"""print({json.dumps(MARCA + nome)} + ' ' + JSON.stringify(workspace.clientList()
    .filter(c => c.normalWindow || c.dialog)
    .map(c => ({{titulo: c.caption, ativa: c.active, x: c.bufferGeometry.x, y: c.bufferGeometry.y,
                 largura: c.bufferGeometry.width, altura: c.bufferGeometry.height}}))));
""")
        # loadScript is overloaded: the typed call picks the one that names the script.
        self.scripts.loadScript(script, nome, signature='ss')
        self.scripts.start()
        cabeca = f'{MARCA}{nome} '
        try:
            linha = espera(lambda: next((l for l in self.le_registro().splitlines() if cabeca in l), None),
                           bool, 5.0, f'the answer of KWin script {nome}')
        finally:
            self.scripts.unloadScript(nome)
        return json.loads(linha.split(cabeca, 1)[1])

    def lugar_da_janela(self, titulo, largura, altura):
        """Where the content of the window of that size stands on the output, or
        None; of that title too, unless the title is empty."""
        janela = next((j for j in self.janelas() if titulo in ('', j['titulo'])
                       and (j['largura'], j['altura']) == (largura, altura)), None)
        return janela and (round(janela['x']), round(janela['y']))

    def janela_focada(self):
        return next((j['titulo'] for j in self.janelas() if j['ativa']), None)

    def captura_rgb(self, com_cursor):
        """The output's picture: bytes, 3 per pixel (RGB), row after row."""
        leitura, escrita = os.pipe()
        partes = []
        leitor = threading.Thread(target=lambda: partes.extend(iter(lambda: os.read(leitura, 1 << 20), b'')))
        leitor.start()
        try:
            dados = self.captura.CaptureWorkspace(
                dbus.Dictionary({'include-cursor': com_cursor, 'native-resolution': True}, signature='sv'),
                dbus.types.UnixFd(escrita))
        finally:
            os.close(escrita)
            leitor.join(20)
            os.close(leitura)
        largura, altura, passo = int(dados['width']), int(dados['height']), int(dados['stride'])
        bruto = b''.join(partes)
        if (largura, altura) != (LARGURA, ALTURA) or len(bruto) != passo * altura:
            raise Falha(f'KWin gave a frame of {largura}x{altura} in {len(bruto)} bytes, '
                        f'expected {LARGURA}x{ALTURA}')
        # 32 bits a pixel, blue first in memory (QImage's RGB32 and ARGB32 alike).
        linhas = b''.join(bruto[y * passo:y * passo + 4 * largura] for y in range(altura))
        rgb = bytearray(3 * largura * altura)
        for cor, deslocamento in enumerate((2, 1, 0)):
            rgb[cor::3] = linhas[deslocamento::4]
        return bytes(rgb)

    def encerra(self):
        for processo in reversed(self.processos):
            termina(processo)
        self.processos = []
        shutil.rmtree(self.pasta, ignore_errors=True)


def png(rgb, largura, altura):
    """A PNG file's bytes of an RGB picture."""
    def bloco(tipo, dados):
        return struct.pack('>I', len(dados)) + tipo + dados + struct.pack('>I', zlib.crc32(tipo + dados))
    linhas = b''.join(b'\0' + rgb[3 * largura * y:3 * largura * (y + 1)] for y in range(altura))
    return (b'\x89PNG\r\n\x1a\n' + bloco(b'IHDR', struct.pack('>IIBBBBB', largura, altura, 8, 2, 0, 0, 0))
            + bloco(b'IDAT', zlib.compress(linhas)) + bloco(b'IEND', b''))


class DispositivosKwin(ClienteDispositivos):
    """The virtual mouse and keyboard of the session, and frames of its output."""

    def __init__(self, sessao, cliente):
        super().__init__(sessao, cliente, LARGURA, ALTURA)

    def quadros(self):
        """The output's picture now, with the cursor drawn and without."""
        return [self.sessao.captura_rgb(com_cursor) for com_cursor in (True, False)]

    def retrata(self, nome):
        """A PNG of the output, cursor drawn, in $VENTARA_RETRATOS when that is set."""
        pasta = os.environ.get('VENTARA_RETRATOS')
        if pasta:
            os.makedirs(pasta, exist_ok=True)
            with open(os.path.join(pasta, nome + '.png'), 'wb') as f:
                f.write(png(self.sessao.captura_rgb(True), LARGURA, ALTURA))
