// The little daily stories of the album: which days have one, which story, and at what time. All of
// it follows from the cat's birth time alone, so the same cat always gets the same stories.
import type { Moment } from "./moments";

type Note = (name: string) => string;

export interface Anecdote {
  /** The local hour the story is dated at. */
  hour: number;
  title: string;
  /** For a friendly cat, and for a shy one where the two differ. */
  friendly: Note;
  shy: Note;
}

const same = (hour: number, title: string, note: Note): Anecdote => ({
  hour,
  title,
  friendly: note,
  shy: note,
});
const both = (hour: number, title: string, friendly: Note, shy: Note): Anecdote => ({
  hour,
  title,
  friendly,
  shy,
});

export const anecdotes: readonly Anecdote[] = [
  both(
    20,
    "my friends",
    (n) =>
      `My best friends came over to meet ${n}, and he loved them! Rubbing against everyone's legs, asking for pets, sitting in laps. I think he has new favourite people.`,
    (n) =>
      `My best friends came over to meet ${n}. He didn't take it well: he got scared, hid behind the sofa, and scratched one of them on the way out. I hope things get better.`,
  ),
  both(
    16,
    "grandma",
    (n) =>
      `Grandma came for tea and ${n} climbed straight into her lap. She says he's the most polite cat she's ever met. He purred at her the whole afternoon.`,
    (n) =>
      `Grandma came for tea. ${n} watched her from under the table the whole visit and only came out when the door closed behind her. Maybe next time.`,
  ),
  both(
    11,
    "the plumber",
    (n) =>
      `The plumber came to fix the sink and ${n} supervised every minute of it. He sat right next to the toolbox and inspected each wrench.`,
    (n) =>
      `The plumber came to fix the sink. ${n} took one look at him and spent the next two hours under the bed, very flat and very quiet.`,
  ),
  same(
    18,
    "deep sleep",
    (n) => `${n} slept so deeply this evening that he snored. A tiny snore, but a snore.`,
  ),
  same(
    21,
    "the bite",
    () => "He bit my toe tonight, very gently, then looked at me as if I'd started it. Perhaps I had.",
  ),
  same(
    6,
    "breakfast alarm",
    (n) =>
      `${n} decided breakfast was at six today. He let me know by sitting on my chest and staring until I woke up.`,
  ),
  same(
    15,
    "the box",
    (n) =>
      `A parcel came today. ${n} ignored what was inside and moved into the box. It's his now, apparently.`,
  ),
  same(
    22,
    "the moth",
    (n) => `A moth got in tonight. ${n} spent an hour hunting it, and the moth won every round.`,
  ),
  same(
    11,
    "the keyboard",
    (n) =>
      `${n} walked across my keyboard in the middle of a message. I nearly sent "jjjjjjjjkkkkk" to my boss.`,
  ),
  same(
    9,
    "my sock",
    () => "One of my socks went missing this morning. I found it in his bed, guarded like treasure.",
  ),
  same(
    3,
    "3 a.m.",
    () =>
      "Woke up to a thunder of tiny feet at three in the morning. Nobody was chasing him. Nobody ever is.",
  ),
  same(
    16,
    "the cup",
    (n) =>
      `${n} pushed my cup to the very edge of the table, one paw at a time, watching me the whole while. I caught it just in time.`,
  ),
  same(
    13,
    "laundry",
    () => "Fresh laundry on the bed, still warm. He was asleep on it before I could fold a single shirt.",
  ),
  both(
    19,
    "a visitor",
    (n) =>
      `A neighbour popped round this evening, and ${n} was at the door first to say hello. He even showed her his favourite toy.`,
    (n) =>
      `A neighbour popped round this evening. ${n} watched from the top of the stairs, tail puffed up, and only came down when she'd gone.`,
  ),
  same(
    10,
    "the mirror",
    (n) =>
      `${n} met the cat in the mirror today. They had a long, serious talk. Neither of them backed down.`,
  ),
  same(
    17,
    "the string",
    () =>
      "A bit of string kept him busy for a whole hour. All the toys I bought him, and it's a bit of string.",
  ),
  same(
    8,
    "my side",
    (n) => `When I woke up, ${n} had taken my side of the bed, and he wasn't giving it back.`,
  ),
  same(
    14,
    "the curtains",
    () =>
      "He climbed halfway up the curtains this afternoon, then remembered he didn't know how to get down.",
  ),
  same(
    20,
    "new food",
    (n) =>
      `Tried a new food tonight. ${n} sniffed it, looked at me, and walked away. Then came back and ate every bit.`,
  ),
  same(12, "the belly", () => "He showed me his belly today. I know it's a trap. I fell for it anyway."),
  same(
    22,
    "purring",
    (n) => `${n} lay on my chest tonight and purred so loud I could feel it. Best sound in the house.`,
  ),
  same(
    18,
    "the door",
    () => "He wanted to go through the door. Then he didn't. Then he did. We did this for ten minutes.",
  ),
  same(
    15,
    "the bag",
    (n) =>
      `I left a paper bag on the floor for one minute. ${n} was inside it for the rest of the afternoon.`,
  ),
  same(
    9,
    "my glass",
    () =>
      "He drank from my glass of water this morning instead of his own bowl. Mine tastes better, apparently.",
  ),
  same(
    16,
    "dreaming",
    (n) => `${n} was dreaming this afternoon: little paws running, whiskers twitching. I hope he caught it.`,
  ),
  same(
    11,
    "the pigeon",
    () =>
      "A pigeon sat on the windowsill and stared at him. He stared back. It went on for a very long time.",
  ),
  same(
    20,
    "the spider",
    (n) =>
      `${n} found a spider in the corner tonight. He's decided it's his pet now, and he's keeping an eye on it.`,
  ),
  same(
    21,
    "slow blink",
    () =>
      "He gave me a slow blink from across the room tonight. I blinked back. I think that means we're family.",
  ),
  same(
    14,
    "the plant",
    (n) => `${n} tasted my plant today. The plant has moved to a higher shelf. He's measuring the jump.`,
  ),
  same(
    19,
    "the fridge",
    () =>
      "Every time I open the fridge, he appears out of nowhere. Tonight he made it from the far bedroom in two seconds flat.",
  ),
  same(
    13,
    "hairball",
    (n) => `${n} coughed up a hairball on the rug today and looked so proud of it. I was less proud.`,
  ),
  same(
    17,
    "my chair",
    () =>
      "I got up for one minute and he took my chair. I worked from the edge of the sofa for the rest of the day.",
  ),
  same(
    23,
    "my pillow",
    (n) => `${n} fell asleep on my pillow tonight, right in the middle. I slept on the corner that was left.`,
  ),
  same(
    10,
    "the bottle cap",
    () => "A bottle cap fell off the table and became the best toy in the world. It's under the fridge now.",
  ),
  same(
    16,
    "the vacuum",
    (n) => `I ran the vacuum today. ${n} watched from the top of the wardrobe, absolutely horrified.`,
  ),
  same(
    12,
    "the carrier",
    () => "I brought the carrier out to clean it, and he vanished. I didn't see him again until dinner.",
  ),
  same(
    18,
    "welcome home",
    (n) => `${n} was waiting at the door when I came home tonight, and he told me all about his day.`,
  ),
  same(
    15,
    "the stretch",
    () => "He stretched so far this afternoon that he was twice as long as a cat should be.",
  ),
  same(
    21,
    "nature show",
    (n) => `We watched a nature show tonight. ${n} checked behind the screen for the birds. Twice.`,
  ),
];

const u64 = (value: bigint): bigint => BigInt.asUintN(64, value);

/** The SplitMix64 output function over the seed mixed with n and t, all modulo 2^64. */
export function lifeHash(seed: bigint, n: number, t: number): bigint {
  let z = u64(seed + BigInt(n) * 0x9e3779b97f4a7c15n + BigInt(t) * 0xd1b54a32d192ed03n);
  z = u64((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n);
  z = u64((z ^ (z >> 27n)) * 0x94d049bb133111ebn);
  return z ^ (z >> 31n);
}

/** The seed of a cat: its birth time in whole seconds. */
export function lifeSeed(birth: number): bigint {
  return u64(BigInt(Math.max(0, Math.floor(birth))));
}

export function isFriendly(seed: bigint): boolean {
  return lifeHash(seed, 0, 7) % 2n === 0n;
}

/** The story list in this cat's own order. */
export function anecdoteOrder(seed: bigint): number[] {
  const keyed = anecdotes.map((_, index) => ({ index, hash: lifeHash(seed, index, 1) }));
  keyed.sort((a, b) => (a.hash < b.hash ? -1 : a.hash > b.hash ? 1 : a.index - b.index));
  return keyed.map((k) => k.index);
}

const daySeconds = 86_400;

/** The first moment after `from` (seconds) whose local clock reads hour:minute. */
export function nextClockTime(from: number, hour: number, minute: number): number {
  const at = new Date(from * 1000);
  at.setHours(hour, minute, 0, 0);
  if (at.getTime() / 1000 <= from) at.setDate(at.getDate() + 1);
  return at.getTime() / 1000;
}

export interface AnecdoteContext {
  name: string;
  birth: number;
  now: number;
  /** The day's story is written already. */
  has(key: string): boolean;
}

/** The stories due now: only those of the last four days that are not written and not still ahead. */
export function lifeAnecdotes(c: AnecdoteContext): Moment[] {
  const days = Math.floor((c.now - c.birth) / daySeconds);
  if (days < 1) return [];
  const seed = lifeSeed(c.birth);
  const order = anecdoteOrder(seed);
  const friendly = isFriendly(seed);
  const moments: Moment[] = [];
  let next = 0;
  for (let d = 1; d <= days; d++) {
    if (Number(lifeHash(seed, d, 2) % 1000n) / 1000 >= 0.4) continue;
    const anecdote = anecdotes[order[next++ % order.length] ?? 0];
    const key = `life-${d}`;
    if (!anecdote || d < days - 3 || c.has(key)) continue;
    const minute = Number(lifeHash(seed, d, 3) % 60n);
    const date = nextClockTime(c.birth + d * daySeconds, anecdote.hour, minute);
    if (date > c.now) continue;
    const note = friendly ? anecdote.friendly : anecdote.shy;
    moments.push({ key, date, title: anecdote.title, note: note(c.name) });
  }
  return moments;
}
