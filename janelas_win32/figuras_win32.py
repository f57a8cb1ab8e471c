# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""The windows' pictures and the program's icon in the formats that windres
embeds, from the files the Qt program uses: a PPM (P6, maxval 255) becomes a
24-bit BMP, PNG pictures become one ICO that holds them as they are (an icon
may carry PNG images since Windows Vista).

Usage: figuras_win32.py bmp ENTRADA.ppm SAIDA.bmp
       figuras_win32.py ico SAIDA.ico IMAGEM.png..."""
import struct
import sys


def le_ppm(caminho):
    with open(caminho, 'rb') as arquivo:
        dados = arquivo.read()
    campos = []
    posicao = 0
    while len(campos) < 4:
        while dados[posicao:posicao + 1].isspace():
            posicao += 1
        if dados[posicao:posicao + 1] == b'#':
            posicao = dados.index(b'\n', posicao)
            continue
        fim = posicao
        while not dados[fim:fim + 1].isspace():
            fim += 1
        campos.append(dados[posicao:fim])
        posicao = fim
    magia, largura, altura, maximo = campos[0], int(campos[1]), int(campos[2]), int(campos[3])
    if magia != b'P6' or maximo != 255:
        sys.exit(f'figuras_win32: {caminho}: only binary PPM (P6) of 8 bits is understood')
    pixels = dados[posicao + 1:]
    if len(pixels) != largura * altura * 3:
        sys.exit(f'figuras_win32: {caminho}: {len(pixels)} bytes of pixels for {largura}x{altura}')
    return largura, altura, pixels


def bmp(entrada, saida):
    largura, altura, pixels = le_ppm(entrada)
    passo = (largura * 3 + 3) & ~3
    linhas = []
    # Bottom row first, each pixel blue, green, red, each row padded to 4 bytes.
    for y in reversed(range(altura)):
        linha = bytearray()
        for x in range(largura):
            r, g, b = pixels[(y * largura + x) * 3:(y * largura + x) * 3 + 3]
            linha += bytes((b, g, r))
        linhas.append(bytes(linha) + b'\0' * (passo - len(linha)))
    corpo = b''.join(linhas)
    cabecalho_info = struct.pack('<IiiHHIIiiII', 40, largura, altura, 1, 24, 0, len(corpo), 2835, 2835, 0, 0)
    cabecalho = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(corpo), 0, 0, 14 + 40)
    with open(saida, 'wb') as arquivo:
        arquivo.write(cabecalho + cabecalho_info + corpo)


def ico(saida, imagens):
    conteudos = []
    for caminho in imagens:
        with open(caminho, 'rb') as arquivo:
            dados = arquivo.read()
        if dados[:8] != b'\x89PNG\r\n\x1a\n' or dados[12:16] != b'IHDR':
            sys.exit(f'figuras_win32: {caminho}: not a PNG')
        largura, altura = struct.unpack('>II', dados[16:24])
        if largura > 256 or altura > 256:
            sys.exit(f'figuras_win32: {caminho}: an icon is at most 256x256')
        conteudos.append((largura, altura, dados))
    posicao = 6 + 16 * len(conteudos)
    entradas = b''
    for largura, altura, dados in conteudos:
        # 256 is written as 0.
        entradas += struct.pack('<BBBBHHII', largura % 256, altura % 256, 0, 0, 1, 32, len(dados), posicao)
        posicao += len(dados)
    with open(saida, 'wb') as arquivo:
        arquivo.write(struct.pack('<HHH', 0, 1, len(conteudos)) + entradas + b''.join(d for _, _, d in conteudos))


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'bmp':
        bmp(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == 'ico':
        ico(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
