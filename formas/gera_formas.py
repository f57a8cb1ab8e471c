# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""Writes the table of the windows (formas/forma.h) from the Designer forms, so
that the forms stay the one source of the layout: every control's kind, holder,
box in the client area, text, font, colours and display, the menu bar and the
window's own title, size and background.

Usage: gera_formas.py SAIDA.cpp principal=Uprincipal.ui sobre=Usobre.ui entrada=Uventara.ui

Whatever it does not understand (a class, a property, a style rule) stops the
build with a message naming the form and the control: a form changed in
Designer must be understood here, or the Win32 windows would silently differ."""
import re
import sys
import xml.etree.ElementTree as ET

# What each class is as far as style sheets go: a type selector matches the
# class and everything derived from it.
HERANCA = {
    'QWidget': [],
    'QMainWindow': ['QWidget'],
    'QFrame': ['QWidget'],
    'QLabel': ['QFrame', 'QWidget'],
    'QScrollArea': ['QAbstractScrollArea', 'QFrame', 'QWidget'],
    'QGroupBox': ['QWidget'],
    'QPushButton': ['QAbstractButton', 'QWidget'],
    'QLineEdit': ['QWidget'],
    'QMenuBar': ['QWidget'],
}
CLASSES_DE_SELETOR = set(HERANCA) | {'QAbstractScrollArea', 'QAbstractButton'}

# The properties understood, by class; those that only Qt needs are accepted
# and have no counterpart in the table.
PROPRIEDADES = {
    'comuns': {'geometry', 'styleSheet', 'minimumSize', 'maximumSize', 'accessibleDescription',
               'accessibleName'},
    'QFrame': {'frameShape', 'frameShadow', 'lineWidth', 'midLineWidth', 'autoFillBackground'},
    'QLabel': {'text', 'textFormat', 'alignment', 'wordWrap'},
    'QPushButton': {'text', 'autoDefault'},
    'QGroupBox': {'title'},
    'QLineEdit': set(),
    'QScrollArea': {'focusPolicy', 'frameShape', 'alignment'},
    'QWidget': set(),
    'raiz': {'windowTitle', 'autoFillBackground'},
}
DISPLAYS = {'Label2', 'Label5', 'Label6', 'Label7', 'Label8', 'Label9', 'Edit1'}
# Declarations that only draw Qt's group box frame, which the Win32 group box draws its own way.
SO_DO_QT = {'border', 'margin-top'}


class Erro(Exception):
    pass


def falha(forma, nome, mensagem):
    raise Erro(f'{forma}: {nome}: {mensagem}')


class Regra:
    def __init__(self, seletor, declaracoes, ordem):
        self.seletor, self.declaracoes, self.ordem = seletor, declaracoes, ordem
        self.especificidade = 100 if seletor.startswith('#') else 1


def le_folha(texto, forma, nome, classe_raiz):
    """The rules of a style sheet, one per simple selector."""
    texto = re.sub(r'/\*.*?\*/', '', texto, flags=re.S)
    regras = []
    for ordem, (seletores, corpo) in enumerate(re.findall(r'([^{}]+)\{([^{}]*)\}', texto)):
        declaracoes = {}
        for declaracao in filter(None, (d.strip() for d in corpo.split(';'))):
            chave, _, valor = declaracao.partition(':')
            declaracoes[chave.strip()] = valor.strip()
        for seletor in (s.strip() for s in seletores.split(',')):
            if '::' in seletor:
                # A sub-control of Qt's own drawing (a group box's title).
                if seletor.split('::')[0] not in CLASSES_DE_SELETOR:
                    falha(forma, nome, f'style selector {seletor!r} not understood')
                continue
            if not re.fullmatch(r'#?\w+', seletor) or (
                    not seletor.startswith('#') and seletor not in CLASSES_DE_SELETOR | {classe_raiz}):
                falha(forma, nome, f'style selector {seletor!r} not understood')
            for chave in declaracoes:
                if chave not in {'font', 'font-family', 'font-size', 'color', 'background-color'} | SO_DO_QT:
                    falha(forma, nome, f'style property {chave!r} not understood')
            regras.append(Regra(seletor, declaracoes, ordem))
    if not regras and texto.strip():
        falha(forma, nome, 'style sheet not understood')
    return regras


def familias(texto):
    return [f.strip().strip('"') for f in texto.split(',')]


def cor(texto, forma, nome):
    if not re.fullmatch(r'#[0-9A-Fa-f]{6}', texto):
        falha(forma, nome, f'colour {texto!r} not understood (only #RRGGBB)')
    return int(texto[1:], 16)


class Widget:
    def __init__(self, elemento, pai, forma):
        self.forma = forma
        self.classe = elemento.get('class')
        self.nome = elemento.get('name')
        self.pai = pai
        self.propriedades = {p.get('name'): p for p in elemento.findall('property')}
        self.folha = []
        self.filhos = []

    def valor(self, nome):
        p = self.propriedades.get(nome)
        if p is None:
            return None
        v = p[0]
        if v.tag in ('string', 'enum', 'set', 'number'):
            return v.text or ''
        if v.tag == 'bool':
            return v.text == 'true'
        if v.tag == 'rect':
            return tuple(int(v.find(c).text) for c in ('x', 'y', 'width', 'height'))
        if v.tag == 'size':
            return tuple(int(v.find(c).text) for c in ('width', 'height'))
        falha(self.forma, self.nome, f'property {nome!r} of type {v.tag!r} not understood')

    def tipos(self, classe_raiz):
        proprios = [self.classe, *HERANCA[self.classe]]
        return proprios + [classe_raiz] if self.pai is None else proprios

    def declaracao(self, chave, classe_raiz):
        """The value that the style sheets of the window down to this widget
        give it for chave: the nearest sheet wins, then the more specific rule,
        then the later one."""
        tipos = self.tipos(classe_raiz)
        achado = None
        cadeia = []
        w = self
        while w is not None:
            cadeia.append(w)
            w = w.pai
        for w in reversed(cadeia):
            candidatas = [r for r in w.folha if chave in r.declaracoes and
                          (r.seletor == '#' + self.nome or r.seletor in tipos)]
            if candidatas:
                achado = max(candidatas, key=lambda r: (r.especificidade, r.ordem)).declaracoes[chave]
        return achado

    def fonte(self, classe_raiz):
        familia = pixels = None
        curta = self.declaracao('font', classe_raiz)
        if curta is not None:
            m = re.fullmatch(r'(\d+)px\s+(.+)', curta)
            if not m:
                falha(self.forma, self.nome, f'font {curta!r} not understood (only "Npx families")')
            pixels, familia = int(m.group(1)), familias(m.group(2))[0]
        if (f := self.declaracao('font-family', classe_raiz)) is not None:
            familia = familias(f)[0]
        if (t := self.declaracao('font-size', classe_raiz)) is not None:
            m = re.fullmatch(r'(\d+)px', t)
            if not m:
                falha(self.forma, self.nome, f'font size {t!r} not understood (only pixels)')
            pixels = int(m.group(1))
        if (familia is None or pixels is None) and self.pai is not None:
            familia_pai, pixels_pai = self.pai.fonte(classe_raiz)
            familia, pixels = familia or familia_pai, pixels or pixels_pai
        return familia, pixels


def le_widget(elemento, pai, forma, classe_raiz):
    w = Widget(elemento, pai, forma)
    if w.classe not in HERANCA:
        falha(forma, w.nome, f'class {w.classe!r} not understood')
    aceitas = PROPRIEDADES['comuns'] | PROPRIEDADES.get(w.classe, set())
    if w.classe == 'QLabel':
        aceitas |= PROPRIEDADES['QFrame']
    if pai is None:
        aceitas |= PROPRIEDADES['raiz']
    for nome in w.propriedades:
        if nome not in aceitas:
            falha(forma, w.nome, f'property {nome!r} not understood')
    if (folha := w.valor('styleSheet')) is not None:
        w.folha = le_folha(folha, forma, w.nome, classe_raiz)
    if w.classe == 'QMenuBar':
        return w  # its menus are read with the actions (le_menu)
    for filho in elemento:
        if filho.tag == 'widget':
            w.filhos.append(le_widget(filho, w, forma, classe_raiz))
        elif filho.tag == 'layout':
            le_layout(filho, w, forma, classe_raiz)
        elif filho.tag not in ('property', 'addaction', 'action'):
            falha(forma, w.nome, f'element <{filho.tag}> not understood')
    return w


def le_layout(elemento, pai, forma, classe_raiz):
    """Only a layout that fills the window with one widget, without margins."""
    itens = elemento.findall('item')
    margens = {p.get('name'): p[0].text for p in elemento.findall('property')}
    if len(itens) != 1 or any(margens.get(m) != '0' for m in
                              ('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin')) or len(margens) != 4:
        falha(forma, elemento.get('name'), 'only a layout of one widget without margins is understood')
    for filho in itens[0]:
        pai.filhos.append(le_widget(filho, pai, forma, classe_raiz))


def tipo_do_controle(w):
    """The kind of a control, or None for a container of Qt's own that adds
    nothing to the window (a main window's central widget, a scroll area)."""
    if w.classe == 'QFrame':
        forma_moldura = (w.valor('frameShape'), w.valor('frameShadow'))
        if forma_moldura == ('QFrame::Panel', 'QFrame::Raised'):
            return 'painel'
        if forma_moldura == ('QFrame::Box', 'QFrame::Sunken'):
            return 'moldura'
        falha(w.forma, w.nome, f'frame {forma_moldura} not understood')
    if w.classe == 'QLabel':
        if w.valor('accessibleDescription') is not None:
            if w.valor('text') or w.valor('alignment') != 'Qt::AlignCenter' or w.nome not in DISPLAYS:
                falha(w.forma, w.nome, 'a display must be an empty, centred label named for a display')
            return 'mostrador'
        if w.valor('text') is None:
            return 'figura'
        return 'paragrafo' if w.valor('wordWrap') else 'legenda'
    if w.classe == 'QLineEdit':
        if w.valor('accessibleDescription') is not None and w.nome not in DISPLAYS:
            falha(w.forma, w.nome, 'an edit box with a description must be named for a display')
        return 'edicao'
    return {'QPushButton': 'botao', 'QGroupBox': 'grupo', 'QScrollArea': None, 'QWidget': None}[w.classe]


def c_texto(texto):
    """A C++ string literal of the UTF-8 text, non-ASCII bytes escaped."""
    saida = []
    for byte in texto.encode('utf-8'):
        if byte < 0x80 and chr(byte) not in '"\\?' and byte >= 0x20:
            saida.append(chr(byte))
        else:
            saida.append(f'\\{byte:03o}')
    return '"' + ''.join(saida) + '"'


def c_opcional(valor, formato=lambda v: f'0x{v:06X}'):
    return 'std::nullopt' if valor is None else formato(valor)


def le_forma(caminho, variavel):
    raiz_xml = ET.parse(caminho).getroot()
    forma = caminho
    janela = raiz_xml.find('widget')
    classe = raiz_xml.findtext('class')
    for filho in raiz_xml:
        if filho.tag not in ('class', 'widget', 'action', 'tabstops', 'resources', 'connections'):
            falha(forma, classe, f'element <{filho.tag}> not understood')
    raiz = le_widget(janela, None, forma, classe)
    if raiz.classe not in ('QMainWindow', 'QWidget'):
        falha(forma, raiz.nome, f'window class {raiz.classe!r} not understood')

    menus = []
    cliente = raiz
    if raiz.classe == 'QMainWindow':
        centrais = [w for w in raiz.filhos if w.classe == 'QWidget']
        barras = [w for w in raiz.filhos if w.classe == 'QMenuBar']
        if len(centrais) != 1 or len(barras) > 1 or len(raiz.filhos) != len(centrais) + len(barras):
            falha(forma, raiz.nome, 'a main window needs one central widget and at most a menu bar')
        cliente = centrais[0]
        if cliente.valor('minimumSize') is None or cliente.valor('minimumSize') != cliente.valor('maximumSize'):
            falha(forma, cliente.nome, 'the central widget must have a fixed size')
        largura, altura = cliente.valor('minimumSize')
        if barras:
            menus = le_menu(janela, barras[0], forma)
    else:
        _, _, largura, altura = raiz.valor('geometry')

    controles = []
    indice = {}

    def percorre(w, origem, pai):
        # A scroll area adds nothing: its widget sits at its top-left corner, as
        # the layout puts the area at the window's.
        tipo = tipo_do_controle(w) if w is not cliente else None
        if tipo is not None:
            x, y, l, a = w.valor('geometry') or falha(forma, w.nome, 'no geometry')
            caixa = (origem[0] + x, origem[1] + y, l, a)
            texto = w.valor('title') if tipo == 'grupo' else (
                w.valor('accessibleName') if tipo == 'figura' else w.valor('text'))
            familia, pixels = w.fonte(classe)
            if familia is None:
                falha(forma, w.nome, 'no font given by the style sheets')
            cor_texto = w.declaracao('color', classe)
            fundo = w.declaracao('background-color', classe)
            display = w.nome if tipo in ('mostrador', 'edicao') and w.nome in DISPLAYS else None
            indice[w.nome] = len(controles)
            controles.append((w.nome, tipo, pai, caixa, texto or '', familia, pixels,
                              None if cor_texto is None else cor(cor_texto, forma, w.nome),
                              None if fundo is None else cor(fundo, forma, w.nome), display))
            origem, pai = caixa[:2], indice[w.nome]
        for filho in w.filhos:
            percorre(filho, origem, pai)

    for filho in cliente.filhos:
        percorre(filho, (0, 0), -1)

    familia, pixels = cliente.fonte(classe)
    fundo = cliente.declaracao('background-color', classe)
    return dict(variavel=variavel, classe=classe, titulo=raiz.valor('windowTitle') or '',
                largura=largura, altura=altura, fundo=None if fundo is None else cor(fundo, forma, classe),
                familia=familia or '', pixels=pixels or 0, controles=controles, menus=menus)


def le_menu(janela, barra, forma):
    acoes = {}
    for acao in janela.findall('action'):
        props = {p.get('name'): p[0] for p in acao.findall('property')}
        if set(props) - {'text', 'separator'}:
            falha(forma, acao.get('name'), f'action properties {sorted(props)} not understood')
        separador = 'separator' in props and props['separator'].text == 'true'
        acoes[acao.get('name')] = '' if separador else (props['text'].text or '')
    elemento_barra = next(w for w in janela.iter('widget') if w.get('name') == barra.nome)
    menus = []
    for nome_menu in (a.get('name') for a in elemento_barra.findall('addaction')):
        menu = next((m for m in elemento_barra.findall('widget') if m.get('name') == nome_menu), None)
        if menu is None or menu.get('class') != 'QMenu':
            falha(forma, nome_menu, 'the menu bar holds only menus')
        titulo = next(p[0].text for p in menu.findall('property') if p.get('name') == 'title')
        itens = []
        for nome in (a.get('name') for a in menu.findall('addaction')):
            if nome not in acoes:
                falha(forma, nome, 'a menu item that is not an action')
            itens.append((nome, acoes[nome]))
        menus.append((nome_menu, titulo, itens))
    return menus


def escreve(formas, saida):
    linhas = ['// Written by formas/gera_formas.py from the Designer forms; do not edit.',
              '#include "formas/forma.h"', '', 'namespace {', '', 'using enum TTipo_controle;', '']
    for f in formas:
        v = f['variavel']
        linhas.append(f'constexpr TControle controles_{v}[] = {{')
        for nome, tipo, pai, caixa, texto, familia, pixels, cor_texto, fundo, display in f['controles']:
            linhas.append(
                f'    {{{c_texto(nome)}, {tipo}, {pai}, {{{", ".join(map(str, caixa))}}}, {c_texto(texto)}, '
                f'{c_texto(familia)}, {pixels}, {c_opcional(cor_texto)}, {c_opcional(fundo)}, '
                f'{c_opcional(display, lambda d: "TDisplay::" + d)}}},')
        linhas.append('};')
        for nome_menu, _, itens in f['menus']:
            linhas.append(f'constexpr TItem_menu itens_{nome_menu}[] = {{')
            linhas += [f'    {{{c_texto(n)}, {c_texto(t)}}},' for n, t in itens]
            linhas.append('};')
        if f['menus']:
            linhas.append(f'constexpr TMenu menu_{v}[] = {{')
            linhas += [f'    {{{c_texto(n)}, {c_texto(t)}, itens_{n}}},' for n, t, _ in f['menus']]
            linhas.append('};')
        linhas.append('')
    linhas += ['}  // namespace', '']
    for f in formas:
        v = f['variavel']
        menu = f'menu_{v}' if f['menus'] else '{}'
        linhas.append(
            f'const TForma forma_{v} = {{{c_texto(f["classe"])}, {c_texto(f["titulo"])}, {f["largura"]}, '
            f'{f["altura"]}, {c_opcional(f["fundo"])}, {c_texto(f["familia"])}, {f["pixels"]}, '
            f'controles_{v}, {menu}}};')
    texto = '\n'.join(linhas) + '\n'
    try:
        with open(saida, encoding='utf-8') as antigo:
            if antigo.read() == texto:
                return
    except FileNotFoundError:
        pass
    with open(saida, 'w', encoding='utf-8') as novo:
        novo.write(texto)


def main(argumentos):
    if len(argumentos) < 2:
        sys.exit(__doc__)
    try:
        formas = [le_forma(caminho, variavel)
                  for variavel, caminho in (a.split('=', 1) for a in argumentos[1:])]
        escreve(formas, argumentos[0])
    except (Erro, ET.ParseError) as erro:
        sys.exit(f'gera_formas: {erro}')


if __name__ == '__main__':
    main(sys.argv[1:])
