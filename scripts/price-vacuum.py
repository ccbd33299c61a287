#!/usr/bin/env python3
"""Writes the Vacuum Cleaner's levels into assets/config/economy/products.json.

It is the one product paid in cash. Each level costs what it adds to the town's income in a fixed time, which starts at
FIRST_PAYBACK seconds and grows by PAYBACK_GROWTH a level up to the town's payback, and then stays. Since a level adds a
fixed amount of load, a town that spends its cash on it grows its income by a fixed factor a week.
"""
import json
import re
from pathlib import Path

LOAD = 200000
LEVELS = 1500
FIRST_PAYBACK = 30
PAYBACK_GROWTH = 1.3
DAY = 86400
# Households of each full town, the share of them that a level reaches there (so that a level adds about as much
# everywhere), and how long a level takes to pay for itself once the first ones are bought. Viradizudado is never
# reset, so it pays back slower; in Crank Town Dovrin Morvik multiplies what appliances draw by about twenty, so its
# levels cost that much more.
TOWNS = [('desert-tower', 216, 20, 2 * DAY), ('manhattan', 180, 25, 2 * DAY), ('costa-di-voltaggio', 120, 40, 2 * DAY),
         ('viradizudado', 216, 20, 6 * DAY), ('crank-town', 448 * 20, 10, 4 * DAY)]
# Prestige points keep the levels up to each of these into the next run, at three times the price of the tier before.
TIER_LEVELS = [9, 24, 49, 74, 99, 149, 199, 249, 299, 349, 399, 499, 599, 699, 799, 999, 1199, 1499]


def settings(households, benefit, payback):
    gain = 0.01 * LOAD * benefit / 100 * households  # cash a second that one level adds
    costs = [int(gain * min(payback, FIRST_PAYBACK * PAYBACK_GROWTH**level)) for level in range(LEVELS)]
    tiers = [{"Level": level, "Cost": 400 * 3**i} for i, level in enumerate(TIER_LEVELS)]
    return {"CostCalculationType": "List", "CostType": "Coin", "CostList": costs, "BenefitPerLevel": benefit,
            "HasMaxLevel": True, "MaxLevel": LEVELS - 1, "HasPredefinedFortificationTiers": True,
            "FortificationTiers": tiers}


def item():
    entries = [f'      {{ "LocationAsset": "{town}", "LocationSettingsAsset": '
               f'{json.dumps(settings(households, benefit, payback), separators=(", ", ": "))} }}'
               for town, households, benefit, payback in TOWNS]
    return ('  { "$id": "vacuum-cleaner", "UID": "vacuum-cleaner", "Index": 10, "Name": "Vacuum Cleaner", '
            '"YearOfInvention": 1907,\n'
            '    "UnlockingAbility": "ability-modern-living",\n'
            '    "Description": "Dust, crumbs and a fair share of the grid. Every home wants a stronger one.",\n'
            '    "MenuSprite": "inventions/vacuum_cleaner",\n'
            f'    "Load": {LOAD},\n'
            '    "InventionSettingsByLocations": [\n' + ',\n'.join(entries) + '\n    ] }\n')


path = Path(__file__).resolve().parent.parent / 'assets/config/economy/products.json'
text = path.read_text()
text = re.sub(r',\n  \{ "\$id": "vacuum-cleaner".*?\n    \] \}\n', '\n', text, flags=re.S)
body = text[:text.rstrip().rfind(']')].rstrip()
assert body.endswith('}'), 'the products list should end with an item'
text = body + ',\n' + item() + '] }\n'
json.loads(text)
path.write_text(text)
