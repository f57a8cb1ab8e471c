# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""The Windows program used from outside under Wine, as a person would: xdotool
clicks and Alt keys under openbox, the rotor as relative motion of the X
pointer; the windows read by le_janelas_win32.exe, a helper under the same Wine
prefix that asks each control for its text (WM_GETTEXT). One table of
scenarios, run in order on one program; Wine speaks Brazilian Portuguese, and
the exit question must still offer "&Yes" and "&No".

Usage: tst_ponta_a_ponta_win32.py WINE_TESTE PREFIX VENTARA.EXE LE_JANELAS.EXE FRAMEBUFFER
Run under an X server of its own that draws the cursor into the framebuffer file
FRAMEBUFFER (xvfb-run -s "-retro -fbdir ..."), where the test sees whether the
pointer is drawn."""
import argparse
import os
import re
import subprocess
import sys
import time

from comum import Falha, Rotor, espera, termina
from cursor_xvfb import espera_cursor
from desktop_x11 import Gerenciador, confere_centrada, janela_mostrada, tamanho_da_tela

AVALIACAO_S = 5.0
FOLGA_S = 3.0  # for a loaded machine: ticks late, Wine slow to answer
INICIO_S = 40.0  # a fresh Wine prefix is made on first use

PARADO = {'Label5': '', 'Label7': '', 'Label8': '', 'Label9': '', 'Label2': '', 'Edit1': '', 'Label6': '18+'}
NO_LIMITE = {'Label5': '18+', 'Label7': '5.0+', 'Label8': '9.7192+', 'Label9': '984.25+',
             'Label2': 'VENTO ACIMA DO LIMITE DO SENSOR', 'Label6': '18+'}
PARADO_O_ROTOR = {'Label5': '0', 'Label7': '0.0', 'Label8': '0.0000', 'Label9': '0.00',
                  'Label2': 'POUCO VENTO PARA DECOLAR', 'Label6': '18+'}
HORA = re.compile(r'\d\d:\d\d:\d\d')  # as Brazilian Portuguese writes it


def passo(mensagem):
    print(f'[{time.monotonic() - INICIO:6.2f} s] {mensagem}', flush=True)


def tecla(nome):
    subprocess.run(['xdotool', 'key', nome], check=True)


def clica(x, y):
    subprocess.run(['xdotool', 'mousemove', '--sync', str(x), str(y), 'click', '1'], check=True)


class Leitor:
    """le_janelas_win32.exe, kept up and asked one command at a time."""

    def __init__(self, wine, exe, ambiente=None):
        self.processo = subprocess.Popen([*wine, exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True, encoding='utf-8', env=ambiente)

    def pede(self, comando):
        self.processo.stdin.write(comando + '\n')
        self.processo.stdin.flush()
        linhas = []
        while (linha := self.processo.stdout.readline()) not in ('.\n', ''):
            linhas.append(linha.rstrip('\n').split('\t'))
        if not linhas and self.processo.poll() is not None:
            raise Falha(f'the reading helper ended with status {self.processo.returncode}')
        return linhas

    def janela(self, classe):
        """Under '' the window's title, box and DPI awareness (2: per monitor), under
        each control's name its text and box; None when the window is not shown."""
        linhas = self.pede(f'le {classe}')
        if not linhas or linhas[0][0] != 'janela':
            return None
        caixa = lambda texto: tuple(map(int, texto.split()))
        return {'': (linhas[0][1], caixa(linhas[0][2]), int(linhas[0][3])),
                **{nome: (texto, caixa(c)) for nome, texto, c in linhas[1:]}}

    def textos(self, classe='TForm_principal'):
        janela = self.janela(classe) or {}
        return {nome: valor[0] for nome, valor in janela.items() if nome}

    def conta(self, classe):
        return int(self.pede(f'conta {classe}')[0][0])

    def pergunta(self):
        linhas = self.pede('pergunta')
        return None if linhas[0][0] != 'janela' else (linhas[0][1], [tuple(l) for l in linhas[1:]])

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.processo.stdin.close()
        termina(self.processo)


def iguais(visto, esperado):
    return all(visto.get(nome) == texto for nome, texto in esperado.items())


def espera_textos(leitor, esperado, prazo_s, o_que):
    return espera(leitor.textos, lambda v: iguais(v, esperado), prazo_s, o_que)


def centro(caixa):
    x, y, largura, altura = caixa
    return x + largura // 2, y + altura // 2


# The scenarios, each given the program, the reader, the rotor and the framebuffer file.

def entra(programa, leitor, rotor, framebuffer):
    entrada = espera(lambda: leitor.janela('TForm_entrada'), lambda j: j is not None, INICIO_S,
                     'title card shown')
    largura, altura = tamanho_da_tela()
    _, caixa, consciencia_dpi = entrada['']
    if caixa != ((largura - 530) // 2, (altura - 357) // 2, 530, 357):
        raise Falha(f'title card at {caixa}, expected 530x357 centred on the {largura}x{altura} screen')
    # The manifest makes it per-monitor DPI aware: pointer and windows in device pixels.
    if consciencia_dpi != 2:
        raise Falha(f'the program runs with DPI awareness {consciencia_dpi}, not per monitor (2)')
    texto, botao = entrada['Image2']
    if texto != 'ENTRAR':
        raise Falha(f'the ENTRAR picture reads {texto!r}')
    clica(*centro(botao))
    espera(lambda: leitor.janela('TForm_entrada'), lambda j: j is None, FOLGA_S, 'title card hidden by ENTRAR')
    espera(leitor.textos, lambda v: iguais(v, dict.fromkeys(PARADO, '')), FOLGA_S,
           'measurement window shown with empty displays after ENTRAR')
    confere_centrada('Ventara', 2)
    return 'title card centred, per-monitor DPI aware; ENTRAR shows the measurement window centred by its frame'


def satura(programa, leitor, rotor, framebuffer):
    rotor.linhas = 100
    rotor.inicia()
    tecla('alt+i')
    visto = espera_textos(leitor, NO_LIMITE, 2 * AVALIACAO_S + FOLGA_S, 'the ceiling reading')
    if not HORA.fullmatch(visto['Edit1']):
        raise Falha(f'clock shows {visto["Edit1"]!r}, not the 24-hour time of Brazilian Portuguese')
    return f'100 rows per 50 ms, started with Alt+I: 18+ at the ceiling, clock {visto["Edit1"]}'


def parado(programa, leitor, rotor, framebuffer):
    rotor.para()
    espera_textos(leitor, PARADO_O_ROTOR, 2 * AVALIACAO_S + FOLGA_S, 'an evaluation of 0 km/h, peak 18+')
    return 'rotor still: 0 km/h, peak stays 18+'


def para(programa, leitor, rotor, framebuffer):
    tecla('alt+p')
    espera_textos(leitor, PARADO, FOLGA_S, 'every display but the peak emptied by the stop')
    # Over the emptied km/h display, all white, the pointer shows against nothing else.
    x, y = centro(leitor.janela('TForm_principal')['Label5'][1])
    subprocess.run(['xdotool', 'mousemove', '--sync', str(x), str(y)], check=True)
    espera_cursor(framebuffer, (x, y), True, FOLGA_S)
    return 'Alt+P: displays emptied, peak 18+, pointer drawn over the window'


def lento_longe(programa, leitor, rotor, framebuffer):
    # Away from the window, which keeps the keyboard: Wine no longer tracks the pointer there.
    subprocess.run(['xdotool', 'mousemove', '--sync', '5', '5'], check=True)
    rotor.linhas = 10
    rotor.inicia()
    tecla('alt+i')
    primeira = espera(lambda: leitor.textos()['Label5'], bool, AVALIACAO_S + FOLGA_S, 'first evaluation')
    time.sleep(AVALIACAO_S)
    leituras = [primeira, leitor.textos()['Label5']]
    if any(leitura not in ('8', '9') for leitura in leituras):
        raise Falha(f'a slow rotor started away from the window read {leituras} km/h, expected 8 or 9')
    return f'10 rows per 50 ms from the screen corner: {" and ".join(leituras)} km/h'


def nao_sai(programa, leitor, rotor, framebuffer):
    tecla('alt+s')
    titulo, controles = espera(leitor.pergunta, lambda p: p is not None, FOLGA_S, 'exit question')
    textos = [texto for _, texto in controles]
    if titulo != 'Confirm' or 'Deseja encerrar o aplicativo e sair?' not in textos:
        raise Falha(f'exit question {titulo!r} reads {textos}')
    botoes = [texto for classe, texto in controles if classe == 'Button']
    if botoes[:2] != ['&Yes', '&No']:
        raise Falha(f'exit question offers {botoes}, expected &Yes, &No')
    # The measurement goes on behind the question: the clock and an evaluation.
    hora = leitor.textos()['Edit1']
    espera(leitor.textos, lambda v: v['Edit1'] != hora, 2 + FOLGA_S, 'clock ticking behind the question')
    tecla('alt+n')
    espera(leitor.pergunta, lambda p: p is None, FOLGA_S, 'exit question closed by Alt+N')
    if programa.poll() is not None:
        raise Falha(f'the program ended ({programa.returncode}) on "No"')
    return 'Alt+S: "Confirm", &Yes &No; the clock ticks behind it; Alt+N keeps the program'


def sobre(programa, leitor, rotor, framebuffer):
    for _ in range(3):
        # Asked for again from the measurement window, brought forward as a person would.
        subprocess.run(['xdotool', 'windowactivate', '--sync', str(janela_mostrada('Ventara'))], check=True)
        tecla('alt+j')
        # Enter before the menu is open would press the focused button instead.
        espera(lambda: leitor.conta('#32768'), lambda n: n >= 1, FOLGA_S, 'menu "Ajuda" open after Alt+J')
        tecla('Return')
        espera(lambda: leitor.conta('TForm_sobre'), lambda n: n >= 1, FOLGA_S, 'About window')
    if (n := leitor.conta('TForm_sobre')) != 1:
        raise Falha(f'{n} About windows shown after asking three times')
    rolagem = rola_sobre(leitor)
    sobre_janela = leitor.janela('TForm_sobre')
    clica(*centro(sobre_janela['BitBtn1'][1]))
    espera(lambda: leitor.conta('TForm_sobre'), lambda n: n == 0, FOLGA_S, 'About window hidden by OK')
    return f'Alt+J, Enter three times from the measurement window: one About window; {rolagem}; OK hides it'


def rola_sobre(leitor):
    """Made smaller than its panel, the About window offers both scroll bars, and
    scrolled to their ends it shows the panel's bottom-right corner, OK whole;
    given its size back, it shows no bar and OK stands where it was."""
    antes = leitor.janela('TForm_sobre')
    caixa, ok = antes[''][1], antes['BitBtn1'][1]
    leitor.pede(f'encolhe TForm_sobre {caixa[2] // 2} {caixa[3] // 2}')
    barras = leitor.pede('barras TForm_sobre')[0]
    if barras != ['1 1']:
        raise Falha(f'the About window at half its size shows scroll bars {barras}, expected both')
    leitor.pede('rola TForm_sobre')
    rolada = leitor.janela('TForm_sobre')
    janela, botao = rolada[''][1], rolada['BitBtn1'][1]
    if not (janela[0] <= botao[0] and botao[0] + botao[2] <= janela[0] + janela[2]
            and janela[1] <= botao[1] and botao[1] + botao[3] <= janela[1] + janela[3]):
        raise Falha(f'scrolled to the end, OK at {botao} is not inside the About window at {janela}')
    leitor.pede(f'encolhe TForm_sobre {caixa[2]} {caixa[3]}')
    if (barras := leitor.pede('barras TForm_sobre')[0]) != ['0 0']:
        raise Falha(f'the About window at its own size shows scroll bars {barras}')
    if (de_volta := leitor.janela('TForm_sobre')['BitBtn1'][1]) != ok:
        raise Falha(f'OK at {de_volta} after the size came back, at {ok} before')
    return 'at half its size both scroll bars, OK reached at their ends; at its size again none'


def sai(programa, leitor, rotor, framebuffer):
    rotor.para()
    tecla('alt+s')
    espera(leitor.pergunta, lambda p: p is not None, FOLGA_S, 'exit question')
    tecla('alt+y')
    try:
        status = programa.wait(FOLGA_S + 5)
    except subprocess.TimeoutExpired:
        raise Falha('the program still runs after "Yes"') from None
    if status != 0:
        raise Falha(f'the program ended with status {status} after "Yes"')
    return 'Alt+S, Alt+Y: the program ends with status 0'


CENARIOS = [
    ('title card then ENTRAR', entra),
    ('saturating rotor', satura),
    ('still rotor', parado),
    ('stop', para),
    ('slow rotor started away from the window', lento_longe),
    ('exit question answered No', nao_sai),
    ('About window asked for three times', sobre),
    ('exit question answered Yes', sai),
]


def main():
    argumentos = argparse.ArgumentParser()
    for nome in ('wine_teste', 'prefixo', 'ventara', 'le_janelas', 'framebuffer'):
        argumentos.add_argument(nome)
    opcoes = argumentos.parse_args()
    wine = [opcoes.wine_teste, opcoes.prefixo]
    # Wine in Brazilian Portuguese, where it labels a message box's buttons
    # "&Sim" and "&Não". Its language is that of the process that starts the
    # prefix's server: one still serving an earlier test is waited out.
    ambiente = dict(os.environ, LANG='pt_BR.UTF-8', LC_ALL='pt_BR.UTF-8')
    subprocess.run(['wineserver', '-w'], env=dict(os.environ, WINEPREFIX=opcoes.prefixo), timeout=60)
    resultados = []
    with Gerenciador('openbox'), Leitor(wine, opcoes.le_janelas, ambiente) as leitor, Rotor() as rotor:
        programa = subprocess.Popen([*wine, opcoes.ventara], env=ambiente)
        try:
            for nome, cenario in CENARIOS:
                try:
                    resultados.append((nome, 'ok', cenario(programa, leitor, rotor, opcoes.framebuffer)))
                except AssertionError as falha:  # a Falha, or the cursor's check
                    resultados.append((nome, 'FAIL', str(falha)))
                    break
                passo(f'{nome}: {resultados[-1][2]}')
        finally:
            rotor.para()
            termina(programa)
    for nome, resultado, detalhe in resultados:
        print(f'{resultado:4}  {nome}: {detalhe}')
    falhou = len(resultados) < len(CENARIOS) or any(r == 'FAIL' for _, r, _ in resultados)
    print('tst_ponta_a_ponta_win32: ' + ('FAILED' if falhou else 'every scenario passed'))
    return 1 if falhou else 0


INICIO = time.monotonic()

if __name__ == '__main__':
    sys.exit(main())
