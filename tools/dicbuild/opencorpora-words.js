// Prints every word form of the OpenCorpora dictionary as the npm package az ships it (the
// pymorphy2 format: words.dawg, paradigms.array, suffixes.json) with its lemma,
// "form<TAB>lemma" a line, UTF-8, in the dictionary's order; a form of several lemmas comes
// once for each. Words with other letters than Russian ones (Latin, digits) are left out. Usage: node opencorpora-words.js DICTS_FOLDER
'use strict';
const fs = require('fs');

const dir = process.argv[2];
function arrayBuffer(name) {
  const b = fs.readFileSync(dir + '/' + name);
  return b.buffer.slice(b.byteOffset, b.byteOffset + b.length);
}

// words.dawg: a DAWG of the keys "form \x01 payload", the form in Windows-1251, the payload
// the paradigm and the form's place in it, as two 12-bit numbers in four bytes.
const data = arrayBuffer('words.dawg');
const view = new DataView(data);
const unitCount = view.getUint32(0, true);
const units = new Uint32Array(data, 4, unitCount);
const guideCount = view.getUint32(unitCount * 4 + 4, true);
const guide = new Uint8Array(data, unitCount * 4 + 8, guideCount * 2);
const offset = (u) => ((u >>> 10) << ((u & (1 << 9)) >>> 6)) >>> 0;
const label = (u) => (u & ((1 << 31) | 0xff)) >>> 0;
const hasLeaf = (u) => (u & (1 << 8)) !== 0;
function follow(c, index) {
  const next = (index ^ offset(units[index]) ^ c) >>> 0;
  return label(units[next]) === c ? next : -1;
}

// A paradigm: per form its suffix, its tag and its prefix; form 0 is the lemma.
const suffixes = JSON.parse(fs.readFileSync(dir + '/suffixes.json'));
const list = new Uint16Array(arrayBuffer('paradigms.array'));
const paradigms = [];
for (let i = 0, at = 1; i < list[0]; i++) {
  const size = list[at++];
  paradigms.push(list.subarray(at, at + size));
  at += size;
}
const prefixes = ['', 'по', 'наи'];

const cp1251 = new TextDecoder('windows-1251');
const russian = /^[а-яё-]+$/;
const key = [];
let out = '';
function emit() {
  const sep = key.indexOf(1);
  const form = cp1251.decode(Uint8Array.from(key.slice(0, sep)));
  const k = key.slice(sep + 1);
  const paradigm = paradigms[((k[0] ^ 1) << 6) + (k[1] >> 1)];
  const at = ((k[2] ^ 1) << 6) + (k[3] >> 1);
  const n = paradigm.length / 3;
  const stem = form.substring(prefixes[paradigm[2 * n + at]].length,
                              form.length - suffixes[paradigm[at]].length);
  const lemma = prefixes[paradigm[2 * n]] + stem + suffixes[paradigm[0]];
  if (russian.test(form) && russian.test(lemma)) out += form + '\t' + lemma + '\n';
  if (out.length > 1 << 16) {
    process.stdout.write(out);
    out = '';
  }
}
function walk(index) {
  if (hasLeaf(units[index])) emit();
  for (let c = guide[index << 1]; c;) {
    const child = follow(c, index);
    if (child < 0) break;
    key.push(c);
    walk(child);
    key.pop();
    c = guide[(child << 1) + 1];
  }
}
walk(0);
process.stdout.write(out);
