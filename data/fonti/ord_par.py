#!/usr/bin/env python3
"""Writes "ord_par.txt" and its copy "ord_par.cop" of data/program/ from the
parameter catalogue of data/db/parametri/ (input, pure, calculated): slot k
of each block is the abbreviation of parameter number k of that kind.
Run from the repository root:  python3 data/fonti/ord_par.py"""
import os

QUI = os.path.dirname(__file__)
CATALOGO = os.path.join(QUI, "..", "db", "parametri")
PROGRAMMA = os.path.join(QUI, "..", "program")


def abbreviazioni(tipo):
    ab = {}
    with open(os.path.join(CATALOGO, tipo + ".txt"), encoding="utf-8") as f:
        for riga in f:
            if riga.startswith("#") or not riga.strip():
                continue
            campi = [c.strip() for c in riga.split("|")]
            if campi[0] == "n":
                continue
            n, abbr = int(campi[0]), campi[1]
            assert 1 <= n <= 100 and len(abbr) <= 8 and " " not in abbr, riga
            ab[n] = abbr
    return ab


def main():
    righe = []
    for tipo in ("input", "puri", "calcolati"):
        ab = abbreviazioni(tipo)
        # Every line is written whole (80 characters): an empty line would
        # move the rest of its block up.
        righe += ["".join(ab.get(10 * j + k + 1, "").ljust(8) for k in range(10)) for j in range(10)]
    for nome in ("ord_par.txt", "ord_par.cop"):
        with open(os.path.join(PROGRAMMA, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe) + "\n")


if __name__ == "__main__":
    main()
