#!/usr/bin/env python3
"""Writes the levels of the products paid in cash into assets/config/economy/products.json.

Each level costs what it adds to the town's income in a payback time. Since a level adds a fixed amount of load, a town
that spends its cash on them grows its income by a fixed factor a week while the payback stays. The Vacuum Cleaner's
payback starts at 30 s and grows by 1.3 a level up to the town's payback, then stays. The Electric Car draws a thousand
times as much a level: it takes over once a town's cash outgrows the cleaner's levels, so that a long game needs a few
levels a visit rather than hundreds, and its payback grows slowly past the town's so that its levels last for weeks.
"""
import json
import re
from pathlib import Path

DAY = 86400
GROWTH = 1.3
# Households of each full town, the share of them that a level reaches there (so that a level adds about as much
# everywhere), and how long a level takes to pay for itself once the first ones are bought. Viradizudado is never
# reset, so it pays back slower; in Crank Town Dovrin Morvik multiplies what appliances draw by about twenty, so its
# levels cost that much more.
TOWNS = [('desert-tower', 216, 20, 2 * DAY), ('manhattan', 180, 25, 2 * DAY), ('costa-di-voltaggio', 120, 40, 2 * DAY),
         ('viradizudado', 216, 20, 6 * DAY), ('crank-town', 448 * 20, 10, 4 * DAY)]


class Product:
    def __init__(self, uid, index, name, year, description, load, levels, first_payback, later_growth, tiers):
        self.uid, self.index, self.name, self.year, self.description = uid, index, name, year, description
        self.load, self.levels, self.first_payback, self.later_growth, self.tiers = (load, levels, first_payback,
                                                                                    later_growth, tiers)

    def payback(self, level, town_payback):
        """From a share of the town's payback, GROWTH times more a level up to it, then later_growth more a level."""
        first = self.first_payback(town_payback)
        ramp = min(town_payback, first * GROWTH**level)
        levels_past = level - next((n for n in range(self.levels) if first * GROWTH**n >= town_payback), self.levels)
        return ramp * (1 + self.later_growth * max(0, levels_past))

    def settings(self, town, households, benefit, town_payback):
        gain = 0.01 * self.load * benefit / 100 * households  # cash a second that one level adds
        costs = [int(gain * self.payback(level, town_payback)) for level in range(self.levels)]
        tiers = [{"Level": level, "Cost": cost} for level, cost in self.tiers(town)]
        return {"CostCalculationType": "List", "CostType": "Coin", "CostList": costs, "BenefitPerLevel": benefit,
                "HasMaxLevel": True, "MaxLevel": self.levels - 1, "HasPredefinedFortificationTiers": True,
                "FortificationTiers": tiers}

    def item(self):
        entries = [f'      {{ "LocationAsset": "{town}", "LocationSettingsAsset": '
                   f'{json.dumps(self.settings(town, households, benefit, payback), separators=(", ", ": "))} }}'
                   for town, households, benefit, payback in TOWNS]
        return (f'  {{ "$id": "{self.uid}", "UID": "{self.uid}", "Index": {self.index}, "Name": "{self.name}", '
                f'"YearOfInvention": {self.year},\n'
                '    "UnlockingAbility": "ability-modern-living",\n'
                f'    "Description": "{self.description}",\n'
                f'    "MenuSprite": "inventions/{self.uid.replace("-", "_")}",\n'
                f'    "Load": {self.load},\n'
                '    "InventionSettingsByLocations": [\n' + ',\n'.join(entries) + '\n    ] }')


# Prestige points keep the levels up to each tier into the next run, at three times the price of the tier before.
VACUUM_TIERS = [9, 24, 49, 74, 99, 149, 199, 249, 299, 349, 399, 499, 599, 699, 799, 999, 1199, 1499]


def car_tiers(town):
    """The first house of a prestiged town must find power for a car in each household at the kept level, from a plant
    that keeps only its fortified ranks, or the town can never be built again; Morvik's twentyfold load in Crank Town
    leaves it the lowest."""
    levels = [0, 4] if town == 'crank-town' else [0, 4, 9, 19, 29]
    return [(level, 1000000 * 3**i) for i, level in enumerate(levels)]


PRODUCTS = [
    Product('vacuum-cleaner', 10, 'Vacuum Cleaner', 1907,
            'Dust, crumbs and a fair share of the grid. Every home wants a stronger one.', 200000, 1500,
            lambda town_payback: 30, 0, lambda town: [(level, 400 * 3**i) for i, level in enumerate(VACUUM_TIERS)]),
    Product('electric-car', 11, 'Electric Car', 1888,
            'Plugged in every night, and every night it drinks a power station dry.', 200000000, 500,
            lambda town_payback: town_payback / 8, 1 / 150, car_tiers),
]

path = Path(__file__).resolve().parent.parent / 'assets/config/economy/products.json'
text = path.read_text()
# The products paid in cash close the list.
body = text[:text.index(',\n  { "$id": "' + PRODUCTS[0].uid + '"')]
assert body.endswith('}'), 'the products list should end with an item'
text = body + ',\n' + ',\n'.join(product.item() for product in PRODUCTS) + '\n] }\n'
json.loads(text)
path.write_text(text)
