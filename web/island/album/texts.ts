// The album's own words for its fixed moments: the cat's big days, the holidays, the weather, his
// favourite places and the candid pages. `n` is the cat's name.
import type { HolidayId } from "../../shared/wallet";

export interface Words {
  title: string;
  note: string;
}

export const fixedWords = {
  arrived: (n: string): Words => ({
    title: "day one",
    note: `A little cat followed me all the way home tonight. I opened the door, and he walked in like he'd always lived here. I'm calling him ${n}.`,
  }),
  farewell: (n: string, age: string): Words => ({
    title: "sweet dreams",
    note: `${n} curled up in his favourite spot and drifted off for good. We had ${age} together, and he was happy every single day of it. I'll miss the way he waited for me at the door. Thank you, little one.`,
  }),
  junior: (n: string): Words => ({
    title: "not a kitten",
    note: `${n} isn't a kitten any more. Bigger paws, longer legs, the very same face.`,
  }),
  adult: (): Words => ({
    title: "all grown up",
    note: "All grown up. He still fits on the windowsill. Mostly.",
  }),
  "days-7": (): Words => ({
    title: "one week",
    note: "One whole week together. He knows the sound of my steps now, and he's at the door before I am.",
  }),
  "days-100": (): Words => ({
    title: "100 days",
    note: "One hundred days! I can't remember what this house was like before him.",
  }),
  rain: (): Words => ({
    title: "first rain",
    note: "His first rain. He watched every drop slide down the glass and tried to catch a few through the window.",
  }),
  snow: (): Words => ({
    title: "first snow",
    note: "Snow! He didn't know what it was, and I don't think he approves.",
  }),
  wardrobe: (piece: string): Words => ({
    title: "new clothes",
    note: `I finally bought him some clothes! A ${piece.toLowerCase()} to start. He pretended not to care, then wouldn't let me take it off.`,
  }),
  "wardrobe-full": (): Words => ({
    title: "dressed up",
    note: "The wardrobe's full now. Top hat and bow tie: the most distinguished cat on the street.",
  }),
} as const;

const yearWords = ["two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"];

/** The page of the anniversary `months` after his birth (1, 3, 5 or a whole number of years). */
export function anniversaryWords(months: number, n: string): Words {
  switch (months) {
    case 1:
      return {
        title: "one month!",
        note: `One month with me today!! ${n} has an opinion about everything now, and a favourite spot for each one. Happy one month, little one.`,
      };
    case 3:
      return {
        title: "three months!",
        note: `Three months together! I can't remember what coming home was like before ${n} was waiting at the door.`,
      };
    case 5:
      return {
        title: "five months!",
        note: `Five months of ${n}. Five months of fur on everything I own, and I wouldn't change a thing.`,
      };
    case 12:
      return {
        title: "one year!!!",
        note: `One whole year since he followed me home!!! Happy anniversary, ${n}. There was cake. He wasn't allowed any. He had some anyway.`,
      };
  }
  const years = Math.floor(months / 12);
  const word = yearWords[years - 2] ?? String(years);
  const capital = word.charAt(0).toUpperCase() + word.slice(1);
  return {
    title: `${word} years!`,
    note: `${capital} years together today. He's still the best thing that ever followed me home. Happy anniversary, ${n}.`,
  };
}

type AlbumHoliday = Exclude<HolidayId, "birthday">;

interface HolidayWords {
  first: (n: string) => Words;
  again: Words;
}

export const holidayWords: Readonly<Record<AlbumHoliday, HolidayWords>> = {
  halloween: {
    first: (n) => ({
      title: `Halloween with ${n}!`,
      note: "His first Halloween! A tiny witch hat, a pumpkin by the bed, and a cat who's sure the whole thing is about him. He hissed at the pumpkin. Twice.",
    }),
    again: {
      title: "Halloween again!",
      note: "Halloween again. He's still convinced the pumpkin is watching him, and honestly, he might be right.",
    },
  },
  christmas: {
    first: (n) => ({
      title: `Christmas with ${n}!`,
      note: `Our first Christmas! Snow at the window, a little tree in the corner, and ${n} asleep in the wrapping paper instead of opening anything. He tried to climb the tree. The tree won.`,
    }),
    again: {
      title: "Christmas again!",
      note: "Another Christmas together. He went for the tree again, of course. One bauble down. He looks very pleased with himself.",
    },
  },
  newYear: {
    first: (n) => ({
      title: `New Year with ${n}!`,
      note: `Fireworks at the window, and ${n} watched every one of them with enormous eyes. Then he slept right through midnight. The first year of many.`,
    }),
    again: {
      title: "Happy New Year!",
      note: "Another new year with him. He watched the fireworks from the sill like he'd ordered them himself.",
    },
  },
  valentines: {
    first: (n) => ({
      title: `Valentine's with ${n}!`,
      note: "Valentine's Day. My valentine has whiskers, sheds on everything, and never shares the pillow. Wouldn't have it any other way.",
    }),
    again: {
      title: "Valentine's again!",
      note: "Valentine's again. Still him. Always him. He got a heart balloon and popped it within the hour.",
    },
  },
  easter: {
    first: (n) => ({
      title: `Easter with ${n}!!!`,
      note: "Easter! He tried to eat a chocolate egg and very nearly managed it. I got there just in time. That was close! He got a painted one to chase instead, and batted it under the bed.",
    }),
    again: {
      title: "Easter again!",
      note: "Easter again. I hid the chocolate this time. He found the basket anyway and sat in it, which I think is the real tradition now.",
    },
  },
  carnival: {
    first: (n) => ({
      title: `Carnival with ${n}!`,
      note: `Carnival! Confetti everywhere, music from the street, and ${n} chasing streamers until he fell asleep in a pile of them. Best costume in the house, no contest.`,
    }),
    again: {
      title: "Carnival again!",
      note: "Carnival again. He found last year's confetti under the bed. Then this year's. He's in heaven.",
    },
  },
  festaJunina: {
    first: (n) => ({
      title: `Festa Junina with ${n}!`,
      note: "Festa Junina! Little flags across the wall, a straw hat that's far too big for him, and a cat very interested in the corn. Not in the dancing, though. He doesn't do quadrilha.",
    }),
    again: {
      title: "Arraiá again!",
      note: "Another Festa Junina. He tried to steal a bit of pamonha and very nearly got away with it. I'm keeping an eye on him.",
    },
  },
};
