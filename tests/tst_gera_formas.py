# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""formas/gera_formas.py stops, naming the form and the control, on what it
does not understand in a form, and writes no table then: one change per row,
each as Designer or a hand edit could make it.

Usage: tst_gera_formas.py GERA_FORMAS.py JANELAS_FOLDER"""
import os
import subprocess
import sys
import tempfile

FORMAS = {'principal': 'Uprincipal.ui', 'sobre': 'Usobre.ui', 'entrada': 'Uventara.ui'}

# (what changes, form, text replaced, its replacement, control named, words of the message)
CASOS = [
    ('a property it does not know', 'Usobre.ui', '<property name="wordWrap">',
     '<property name="indent"><number>3</number></property><property name="wordWrap">',
     'Comments', "property 'indent' not understood"),
    ('a class it does not know', 'Uprincipal.ui', 'class="QPushButton" name="Button3"',
     'class="QToolButton" name="Button3"', 'Button3', "class 'QToolButton' not understood"),
    ('a colour by name', 'Uprincipal.ui', '#Label2 { font: 37px &quot;Arial&quot;; color: #FF0000;',
     '#Label2 { font: 37px &quot;Arial&quot;; color: red;', 'Label2', "colour 'red' not understood"),
    ('a font in points', 'Uprincipal.ui', '#Label5 { font: 96px', '#Label5 { font: 72pt', 'Label5',
     "font '72pt"),
    ('a selector with a state', 'Uprincipal.ui', '#Label6 {', '#Label6:hover {', 'Label6',
     "style selector '#Label6:hover' not understood"),
    ('a style property it does not draw', 'Uventara.ui', 'font-size: 13px;', 'font-size: 13px; padding: 2px;',
     'TForm_entrada', "style property 'padding' not understood"),
    ('a frame of another shape', 'Usobre.ui', 'QFrame::Box', 'QFrame::StyledPanel', 'Panel1',
     'frame'),
    ('a display with a text of its own', 'Uprincipal.ui',
     '<property name="accessibleDescription"><string>Nós</string></property>',
     '<property name="accessibleDescription"><string>Nós</string></property>'
     '<property name="text"><string>0</string></property>', 'Label8', 'a display must be'),
    ('a layout with margins', 'Usobre.ui', '<property name="leftMargin"><number>0</number>',
     '<property name="leftMargin"><number>9</number>', 'grade', 'only a layout of one widget without margins'),
    ('a central widget that can be resized', 'Uprincipal.ui',
     '<property name="maximumSize"><size><width>717</width><height>341</height></size></property>', '',
     'centralwidget', 'fixed size'),
]


def gera(gerador, pasta, saida):
    argumentos = [f'{nome}={os.path.join(pasta, arquivo)}' for nome, arquivo in FORMAS.items()]
    return subprocess.run([sys.executable, gerador, saida, *argumentos], capture_output=True, text=True)


def main():
    gerador, janelas = sys.argv[1:3]
    falhas = 0
    for o_que, arquivo, antes, depois, controle, mensagem in CASOS:
        with tempfile.TemporaryDirectory() as pasta:
            for nome in FORMAS.values():
                with open(os.path.join(janelas, nome), encoding='utf-8') as forma:
                    texto = forma.read()
                if nome == arquivo:
                    if antes not in texto:
                        print(f'FAIL {o_que}: {antes!r} not in {arquivo}')
                        falhas += 1
                    texto = texto.replace(antes, depois, 1)
                with open(os.path.join(pasta, nome), 'w', encoding='utf-8') as forma:
                    forma.write(texto)
            saida = os.path.join(pasta, 'formas_geradas.cpp')
            resultado = gera(gerador, pasta, saida)
            esperado = f'{os.path.join(pasta, arquivo)}: {controle}: '
            if resultado.returncode == 0 or esperado not in resultado.stderr or mensagem not in resultado.stderr \
                    or os.path.exists(saida):
                print(f'FAIL {o_que}: status {resultado.returncode}, said {resultado.stderr.strip()!r}, '
                      f'expected {esperado}...{mensagem}')
                falhas += 1
            else:
                print(f'ok   {o_que}: {resultado.stderr.strip()}')
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
