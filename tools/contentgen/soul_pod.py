"""The soul-pod sheet: placeholder events that a run's soul pod can get, with their choices and offers.

Row r holds event r + 2. An event is a titled text row followed by its choice rows ("button", the last
one "button_end"); a choice names the offer group it gives and the event it leads to. A page may lead
to a further page of the same speaker (a text row without a title keeps the speaker). Every choice
ends at one of the shared rows: the result text with its "Leave" choice, the "end" row (the pod stays
used) or the "end_return" row (the pod may be used again). Rows no event uses close the window.
"""

END, END_RETURN, RESULT, RESULT_LEAVE = 2, 3, 4, 5
NO_OFFER = 999

# Where a choice leads: the shared rows, or the event's next page.
TO_RESULT, TO_LEAVE, TO_END, TO_NEXT_PAGE = "result", "leave", "end", "next"

# The story events of the run's story phases, each giving the key item of its phase.
STORY_EVENTS = [58, 65, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112]
FIRST_KEY_ITEM, KEY_ITEMS = 500, 5
# Events of two pages: a text to read, then the choices.
TWO_PAGE_EVENTS = {22, 58, 65, 228}

# Event id -> the offer groups of its choices, in order; each leads to the result text, and a last
# choice of no offer leaves the pod for later. The groups cover the gains, the costs, the guns, the
# random reward (43), the cursed charms (33, 35, 37, 41, 54 to 56) and the achievement of event 463.
OFFER_EVENTS = {
    22: [0, 1], 33: [21, 21, 21, 21], 42: [2, 3], 49: [43, 36], 116: [15, 16], 125: [17, 18],
    134: [19, 20], 146: [22, 24], 154: [23, 4], 162: [5, 6, 7], 170: [8, 9, 10], 178: [11, 12, 13],
    186: [14, 25, 26], 194: [27, 28], 201: [29, 30, 31], 210: [32, 38], 219: [39, 40], 228: [34],
    245: [42, 44, 45], 258: [46, 47, 48], 267: [49, 50], 276: [51, 52, 53], 285: [57, 58],
    298: [59, 60], 307: [62, 70], 316: [63], 323: [64, 65], 331: [66, 67], 338: [68, 69],
    345: [0, 43], 352: [1, 10], 360: [16, 12], 368: [4, 8, 9], 376: [23, 13], 383: [36, 11],
    395: [54, 55], 403: [56], 411: [33, 35], 420: [37, 41], 428: [39, 62], 435: [15, 44],
    442: [24, 14], 451: [29, 46], 463: [61], 491: [40, 23], 498: [57, 45], 505: [50, 47],
    513: [21, 21, 21], 526: [2, 3, 63],
}
# Four choices fill an event's scan, so these have no room for a choice of no offer.
FULL_EVENTS = {33}


def row(texts, event_id, frag, kind, titled=False, next_event=0, group=NO_OFFER):
    param = {"EventID": event_id, "Frag": frag, "NextEventID_0": next_event, "ItemEventID": group, "SpriteID": 0}
    return {**param, **texts(kind, event_id, titled)}


def unused_row(texts, event_id):
    return row(texts, event_id, "end", "event text", titled=True)


def shared_rows(texts):
    return {
        END: row(texts, END, "end", "farewell", titled=True),
        END_RETURN: row(texts, END_RETURN, "end_return", "farewell", titled=True),
        RESULT: row(texts, RESULT, "text", "result text"),
        RESULT_LEAVE: row(texts, RESULT_LEAVE, "button_end", "choice", next_event=END),
    }


def event_pages(event_id):
    """The pages of an event: each a list of (offer group, where the choice leads)."""
    if event_id in STORY_EVENTS:
        key_item = FIRST_KEY_ITEM + STORY_EVENTS.index(event_id) % KEY_ITEMS
        choices = [(key_item, TO_RESULT), (NO_OFFER, TO_END)]
    else:
        choices = [(group, TO_RESULT) for group in OFFER_EVENTS[event_id]]
        if event_id not in FULL_EVENTS:
            choices.append((NO_OFFER, TO_LEAVE))
    if event_id in TWO_PAGE_EVENTS:
        return [[(NO_OFFER, TO_NEXT_PAGE)], choices]
    return [choices]


def event_rows(texts, event_id):
    rows = {}
    page_start = event_id
    pages = event_pages(event_id)
    for number, choices in enumerate(pages):
        rows[page_start] = row(texts, page_start, "text", "event text", titled=number == 0)
        next_page = page_start + len(choices) + 1
        targets = {TO_RESULT: RESULT, TO_LEAVE: END_RETURN, TO_END: END, TO_NEXT_PAGE: next_page}
        for index, (group, leads_to) in enumerate(choices):
            choice_id = page_start + 1 + index
            frag = "button_end" if index == len(choices) - 1 else "button"
            rows[choice_id] = row(texts, choice_id, frag, "choice", next_event=targets[leads_to], group=group)
        page_start = next_page
    return rows


def soul_pod_rows(last_event, texts):
    """`texts(kind, event_id, titled)` gives a row's title and text fields in every language."""
    rows = shared_rows(texts)
    for event_id in STORY_EVENTS + sorted(OFFER_EVENTS):
        for row_id, param in event_rows(texts, event_id).items():
            assert row_id not in rows and row_id <= last_event, f"soul-pod event {event_id} overlaps row {row_id}"
            rows[row_id] = param
    return [rows.get(event_id) or unused_row(texts, event_id) for event_id in range(2, last_event + 1)]
