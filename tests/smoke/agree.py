"""Compares the sandbox's saved world with what each client showed at the end of a two-player run.

Usage: agree.py DATABASE REPORT.json... Each report names its account and holds what its model held and its screens
showed; prints every disagreement and exits 1 on any.
"""

import json
import sqlite3
import sys


def number(value):
    return int(value) if value not in (None, "") else 0


def ids(values):
    return sorted(number(value) for value in values)


def load(database):
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    accounts = dict(connection.execute("SELECT name, id FROM accounts"))
    documents = dict(connection.execute("SELECT name, json FROM documents"))
    connection.close()
    world = json.loads(documents["world"])
    roles = {}
    for name, text in documents.items():
        if name.startswith("role "):
            role = json.loads(text)
            roles[number(role.get("accountId"))] = role
    return accounts, world, roles


def saved(account, accounts, world, roles):
    """What the database holds for the account's role, in the reports' terms."""
    role = roles[accounts[account]]
    role_id = number(role["id"])
    features = role.get("features", {})
    guild, office, members = 0, 0, []
    for faction_id, faction in world.get("factions", {}).get("byId", {}).items():
        posts = {number(member["roleId"]): number(member["post"]) for member in faction.get("members", [])}
        if role_id in posts:
            guild, office, members = number(faction_id), posts[role_id], sorted(posts)
    seats = [number(seat) for seat in world.get("arena ladder", {}).get("seats", [])]
    return {
        "id": role_id,
        "silver": number(role["silver"]),
        "diamonds": number(role["diamonds"]),
        "stamina": number(role["stamina"]),
        "friends": ids(features.get("friends", {}).get("friends", [])),
        "guild": guild,
        "office": office,
        "members": members,
        "mails": ids(features.get("mail", {}).get("mails", {}).keys()),
        "arenaPlace": seats.index(role_id) + 1 if role_id in seats else 0,
    }


def texts(stored):
    """What the screens should show for the saved values."""
    return {
        "silver": str(stored["silver"]),
        "diamonds": str(stored["diamonds"]),
        "stamina": str(stored["stamina"]),  # before the limit, as in "120/99"
        "friends": str(len(stored["friends"])),
        "members": str(len(stored["members"])),
        "arenaPlace": str(stored["arenaPlace"]),
    }


def held(report):
    values = dict(report)
    for key in ("friends", "members", "mails"):
        values[key] = sorted(values[key])
    return values


def main(database, reports):
    accounts, world, roles = load(database)
    disagreements = 0
    for path in reports:
        try:
            with open(path, encoding="utf-8") as file:
                report = held(json.load(file))
        except OSError:
            print(f"{path}: the client wrote no report")
            disagreements += 1
            continue
        account = report["account"]
        stored = saved(account, accounts, world, roles)
        # A client knows its guild's members only while it is in one.
        in_guild = report["guild"] != 0
        for key, value in stored.items():
            if key == "arenaPlace" or (key == "members" and not in_guild):
                continue
            if report[key] != value:
                disagreements += 1
                print(f"{account}: {key} is {report[key]} in the client's model and {value} in the database")
        for key, value in texts(stored).items():
            text = report["shown"].get(key, "")
            if key == "stamina":
                text = text.split("/")[0]
            if key == "members" and not in_guild:
                continue
            if text != value:
                disagreements += 1
                print(f"{account}: the screen shows {key} {text!r}, the database holds {value!r}")
        print(f"{account}: {json.dumps(stored)}")
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
