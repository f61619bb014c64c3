#!/usr/bin/env python3
"""Writes the model settings files "imp_corn" and "coefcurv" of data/program/
from the tables below. Run from the repository root:  python3 data/fonti/file_modelli.py
Where each value comes from: data/note_cartella_programma.md."""
import math
import os

PROGRAMMA = os.path.join(os.path.dirname(__file__), "..", "program")

# "imp_corn": amino acids in the order of ration codes 159..170.
# Columns: g/100 g of bacterial true protein, of tissue protein, efficiency of
# use for maintenance and growth, g/100 g of milk true protein, efficiency of
# use for lactation. NOT CHECKED against O'Connor et al. 1993 (J. Anim. Sci.
# 71:1298), whose tables could not be read, and Clark et al. 1992 (J. Dairy
# Sci. 75:2304, cysteine): values as commonly reported for the CNCPS.
AMINOACIDI = [
    ("Lisina",       8.20, 6.37, 0.85, 7.62, 0.82),
    ("Arginina",     6.96, 3.30, 0.85, 3.40, 0.35),
    ("Istidina",     2.69, 2.47, 0.85, 2.74, 0.96),
    ("Isoleucina",   5.88, 2.84, 0.66, 5.79, 0.66),
    ("Leucina",      8.12, 6.70, 0.66, 9.18, 0.72),
    ("Treonina",     5.59, 3.90, 0.85, 3.72, 0.78),
    ("Triptofano",   1.63, 0.49, 0.85, 1.51, 0.85),
    ("Valina",       6.16, 4.03, 0.66, 5.89, 0.62),
    ("Metionina",    2.68, 1.97, 0.85, 2.71, 1.00),
    ("Cisteina",     1.37, 1.40, 0.85, 0.92, 1.00),  # cysteine: least certain row
    ("Fenilalanina", 5.16, 3.53, 0.85, 4.75, 0.98),
    ("AA totali",    0.00, 0.00, 1.00, 0.00, 1.00),  # read, never used; efficiencies kept non-zero
]

# "imp_corn": the 29 scalars, in file order. Status after each value.
SCALARI = [
    ("Mantenimento batteri SC", 0.05),                 # Russell 1992 (abstract)
    ("Mantenimento batteri NSC", 0.15),                # Russell 1992 (abstract)
    ("Resa massima batteri SC", 0.40),                 # Russell 1992 (abstract)
    ("Resa massima batteri NSC", 0.40),                # Russell 1992 (abstract)
    ("Non usata 5", 0),
    ("Proteina grezza batterica", 0.625),              # commonly reported, not checked (Russell 1992 not read)
    ("Non usata 7", 0),
    ("Non usata 8", 0),
    ("Quota indigeribile PG batterica", 0.25),         # not checked (O'Connor 1993 not read)
    ("Carboidrati batterici", 0.211),                  # commonly reported, not checked
    ("Grassi batterici", 0.12),                        # commonly reported, not checked
    ("Ceneri batteriche", 0.044),                      # commonly reported, not checked
    ("Non usata 13", 0),
    ("Digeribilita NSC sfuggiti", 0.75),               # in the range of dry rolled maize, 70-80 % (CNCPS chapter citing Sniffen 1992)
    ("Digeribilita NDF disponibile sfuggita", 0.20),   # CNCPS chapter citing Sniffen 1992: 20 %
    ("Digeribilita B1", 1.0),                          # CNCPS chapter citing Sniffen 1992: 100 %
    ("Digeribilita B2", 1.0),                          # CNCPS chapter citing Sniffen 1992: 100 %
    ("Digeribilita B3", 0.80),                         # CNCPS chapter citing Sniffen 1992: 80 %
    ("Peso peptidi sfuggiti", 1.0),                    # inferred: the escaping peptides are protein already
    ("Digeribilita grassi alimento", 0.95),            # not checked
    ("Non usata 21", 0),
    ("Non usata 22", 0),
    ("Digeribilita carboidrati batterici", 0.95),      # not checked
    ("Digeribilita grassi batterici", 0.95),           # not checked
    ("PG endogena fecale per g PG", 0.15),             # our estimate: ~30 g/kg DMI over ~170 g CP/kg DM
    ("Grassi endogeni fecali per g grassi", 0.10),     # our estimate, not checked
    ("Ceneri endogene fecali per g ceneri", 0),        # all the ash eaten already reaches the faeces: none on top
    ("Assorbimento peptidi", 7),                       # Russell 1992, 0.07 g/g cells/h, x 100 against passage in %/h
    ("Rapporto PGbypass/PG di riferimento", 0.40),     # our choice
]

# "coefcurv": milk curves y = A (t/30)^B e^(C t/30), t in days. Wood (1967)
# shape per parity, day form y = a t^b e^(-c t): typical Holstein values of
# our choice, not traced to a publication (see the note).
FORME = {1: (0.19, 0.0021), 2: (0.22, 0.0037)}  # set 1 first lactation, set 2 later ones
QUOTA_PRIMIPARE = 0.30       # herd share of first-lactation cows behind each class
RAPPORTO_PRIMIPARE = 0.85    # their 305-day yield against the other cows'
LIMITI = [30 + 10 * k for k in range(12)]  # herd production, q/head/year
# Fat and protein percentage curves y = A t^b e^(c t): b, c chosen; A so that
# the milk-weighted mean over 305 days is 3.52 % and 3.15 %.
GRASSO = (-0.09, 0.0012, 3.52)
PROTEINE = (-0.07, 0.0011, 3.15)


def integrale(f, n=3050):
    h = 305 / n
    return sum(f((i + 0.5) * h) for i in range(n)) * h


def curve_latte(limite):
    # A cow of the class gives the class bound in quintals in her 305-day
    # lactation: 90 q, 9000 kg.
    latte305 = limite * 100
    altre = latte305 / (QUOTA_PRIMIPARE * RAPPORTO_PRIMIPARE + 1 - QUOTA_PRIMIPARE)
    resa = {1: altre * RAPPORTO_PRIMIPARE, 2: altre}
    coef = []
    for serie in (1, 2):
        b, c = FORME[serie]
        B, C = b, -30 * c
        coef += [resa[serie] / integrale(lambda t: (t / 30) ** B * math.exp(C * t / 30)), B, C]
    return coef


def curva_percentuale(b, c, media):
    bm, cm = FORME[2]
    latte = lambda t: t ** bm * math.exp(-cm * t)
    A = media * integrale(latte) / integrale(lambda t: latte(t) * t ** b * math.exp(c * t))
    return [A, b, c] * 2


def scrivi(nome, righe):
    with open(os.path.join(PROGRAMMA, nome), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(righe) + "\n")


def main():
    righe = ['"Costanti CNCPS"']
    for nome, a, b, xb, c, yc in AMINOACIDI:
        valori = [a * 1000, b * 1000, xb * 1000, c * 1000, yc * 1000, 0, 1000]
        righe.append(",".join([f'"{nome}"'] + [str(round(v)) for v in valori]))
    righe += [f'"{nome}",{round(v * 1000)}' for nome, v in SCALARI]
    scrivi("imp_corn", righe)

    record = [[limite] + curve_latte(limite) for limite in LIMITI]
    record += [[0] + curva_percentuale(*GRASSO), [0] + curva_percentuale(*PROTEINE)]
    scrivi("coefcurv", [",".join([str(r[0])] + [str(round(v * 100000)) for v in r[1:]]) for r in record])


if __name__ == "__main__":
    main()
