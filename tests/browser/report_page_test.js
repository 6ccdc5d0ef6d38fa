// The report page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core over pages the program writes from sample files; the
// printed page read back from the browser's PDF with pdftotext.
// Usage: node report_page_test.js GRAINSIZE SOURCE_DIR [DOCS_DIR]
// With DOCS_DIR the README's screenshots are taken there as well.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [grainsize, sourceDir, docsDir] = process.argv.slice(2).map((arg) => path.resolve(arg));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'grainsize-browser-'));
const exampleLines = fs.readFileSync(path.join(sourceDir, 'examples', 'SAMPLES.PG'), 'latin1').split('\n')
  .filter((line) => line.trim() !== '');
let passed = 0, failed = 0;

function check(name, condition, detail) {
  if (condition) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: ${name}${detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
  }
}

// A record of SAMPLES.PG with fields changed: `changes` maps a field's
// number (from 1) to its new text.
function withFields(line, changes) {
  const fields = line.split(',');
  for (const [k, text] of Object.entries(changes)) fields[Number(k) - 1] = text;
  return fields.join(',');
}

// A batch run over `samples` as SAMPLES.PG in a directory of its own, run
// from that directory as a user would (the page names the file as given);
// the page's path and its size.
// `samples` may also be a list of [file name, records] for several files.
function reportOf(name, samples, extra = []) {
  const directory = fs.mkdtempSync(path.join(scratch, name + '-'));
  const files = typeof samples === 'string' ? [['SAMPLES.PG', samples]] : samples;
  for (const [file, records] of files) fs.writeFileSync(path.join(directory, file), records, 'latin1');
  try {
    execFileSync(grainsize, ['batch', '--method', 'mean', '--diameter', '0.8', '--quiet', '--report', 'report.html',
                             ...extra, ...files.map(([file]) => file)],
                 { cwd: directory, stdio: ['ignore', 'ignore', 'ignore'] });
  } catch (error) {
    // A file with rejected or stopping records still gives a page.
  }
  return path.join(directory, 'report.html');
}

function findProgram(name) {
  for (const directory of (process.env.PATH || '').split(':')) {
    const candidate = path.join(directory, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  return null;
}

// Opens `file` (with `hash`) in a fresh page and notes what would make it
// fail: console errors, script errors, requests beyond the file, dialogs.
async function open(browser, file, { width = 1400, height = 1000, hash = '' } = {}) {
  const page = await browser.newPage();
  const seen = { errors: [], requests: [], dialogs: [] };
  const url = 'file://' + file;
  page.on('console', (message) => { if (message.type() === 'error') seen.errors.push(message.text()); });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  page.on('dialog', async (dialog) => { seen.dialogs.push(dialog.message()); await dialog.dismiss(); });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const target = request.url().split('#')[0];
    if (target === url || target.startsWith('data:')) return request.continue();
    seen.requests.push(request.url());
    return request.abort();
  });
  await page.setViewport({ width, height });
  await page.goto(url + hash, { waitUntil: 'load' });
  await page.waitForFunction(() => document.documentElement.getAttribute('data-charts') === 'drawn');
  return { page, seen };
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const headings = (page) => page.$$eval('#samples-1 thead th', (all) => all.map((th) => th.textContent));
const shownLabs = (page) =>
  page.$$eval('#samples-1 tbody tr.row', (rows) => rows.map((row) => row.cells[0].textContent.replace('\u26A0', '')));
const columnOf = async (page, title) => (await headings(page)).indexOf(title);
const columnValues = (page, k) =>
  page.$$eval('#samples-1 tbody tr.row', (rows, k) => rows.map((row) => parseFloat(row.cells[k].textContent)), k);
const inOrder = (values, sign) => values.every((v, k) => k === 0 || sign * (v - values[k - 1]) >= 0);
const columnGroups = {
  sample: ['Field ID', 'Depth', 'Latitude', 'Longitude'],
  fractions: ['Gravel %', 'Sand %', 'Silt %', 'Clay %', 'Class', 'Recorded class', 'Textural group'],
  reported: ['Median \u03C6', 'Mean \u03C6', 'Std. dev. \u03C6', 'Skewness', 'Kurtosis'],
  graphic: ['Graphic mean \u03C6', 'Graphic sorting \u03C6', 'Sorting term', 'Graphic skewness', 'Graphic kurtosis'],
  moments: ['Log. mean \u03C6', 'Log. sorting \u03C6', 'Log. skewness', 'Log. kurtosis'],
};

async function tableChecks(page) {
  const rows = await page.$eval('#shown-1', (span) => span.textContent);
  check('one row per accepted record', rows === '30 of 30 samples', rows);
  const rejected = await page.$$eval('#rejected-1 tbody tr', (all) => all.map((row) => row.cells[0].textContent));
  check('one entry per rejected record', JSON.stringify(rejected) === '["AHE012","AHE020"]', rejected);
  const counts = await page.$eval('table.run tbody tr', (row) => [...row.cells].slice(6, 9).map((c) => c.textContent));
  check('the run names 32 read, 30 written, 2 rejected', counts.join() === '32,30,2', counts);
  const titles = await headings(page);
  const all = ['Lab number'].concat(...Object.values(columnGroups));
  check('every group of columns is shown at first', JSON.stringify(titles) === JSON.stringify(all), titles);
  const first = await page.$eval('#samples-1 tbody tr.row', (row) => [...row.cells].map((cell) => cell.textContent));
  const expected = { 'Lab number': 'AHE001', 'Field ID': 'F12', Latitude: '40.5', Class: 'CLAYEY SAND \u2260',
                     'Recorded class': 'SILTY SAND', 'Textural group': 'slightly gravelly muddy sand',
                     'Median \u03C6': '3.48', 'Log. mean \u03C6': '4.97' };
  for (const [title, text] of Object.entries(expected)) {
    check(`the first row's ${title}`, first[titles.indexOf(title)] === text, first[titles.indexOf(title)]);
  }
  const numbers = await page.$eval('#samples-1 tbody tr.row', (row) =>
    [...row.cells].filter((cell) => cell.classList.contains('n')).map((cell) =>
      [getComputedStyle(cell).textAlign, getComputedStyle(cell).fontVariantNumeric]));
  check('numbers are right-aligned with tabular figures',
        numbers.length > 10 && numbers.every(([align, figures]) => align === 'right' && figures === 'tabular-nums'),
        numbers[0]);

  // Sorting: the median both ways, as numbers, then a text column.
  const median = await columnOf(page, 'Median \u03C6');
  const sortBy = async (title) => page.click(`#samples-1 thead th:nth-child(${(await columnOf(page, title)) + 1})`);
  await sortBy('Median \u03C6');
  const up = await columnValues(page, median);
  check('a click sorts the median upwards', inOrder(up, 1) && up[0] < 0 && up.length === 30, up);
  await sortBy('Median \u03C6');
  const down = await columnValues(page, median);
  check('a second click sorts it downwards', inOrder(down, -1) && down[0] > 10, down);
  await sortBy('Graphic mean \u03C6');
  const graphic = await columnValues(page, await columnOf(page, 'Graphic mean \u03C6'));
  check('a column with empty cells sorts them last', inOrder(graphic.filter((v) => !isNaN(v)), 1), graphic);
  await sortBy('Lab number');
  const labs = await shownLabs(page);
  check('the lab numbers sort as text', labs[0] === 'AHE001' && labs[29] === 'AHE032', [labs[0], labs[29]]);

  // The filter: a class name, then a latitude, then nothing.
  await page.type('input.filter', 'silty clay');
  await pause(50);
  const silty = await shownLabs(page);
  check('the filter narrows the rows', silty.length > 0 && silty.length < 30, silty);
  const counter = await page.$eval('#shown-1', (span) => span.textContent);
  check('the filter says how many rows it shows', counter === `${silty.length} of 30 samples`, counter);
  await page.$eval('input.filter', (input) => { input.value = ''; input.dispatchEvent(new Event('input')); });
  await pause(50);
  const holding = await page.$$eval('#samples-1 tbody tr.row', (all) =>
    all.filter((row) => [...row.cells].some((cell) => cell.textContent.includes('41.9')))
      .map((row) => row.cells[0].textContent));
  await page.type('input.filter', '41.9');
  await pause(50);
  const latitude = await shownLabs(page);
  check('the filter shows exactly the rows holding its text',
        JSON.stringify(latitude) === JSON.stringify(holding) && ['AHE029', 'AHE030'].every((lab) => latitude.includes(lab)),
        [latitude, holding]);
}

// A dot of a drawing leads to its row, shown even when the filter hid it:
// the dot a reader sees on top where the first one is drawn is clicked.
async function dotLeadsToItsRow(page, figure) {
  await page.$eval('input.filter', (input) => { input.value = 'AHE004'; input.dispatchEvent(new Event('input')); });
  await pause(50);
  const dot = await page.$eval(`${figure} a circle`, (circle) => {
    circle.scrollIntoView({ block: 'center' });
    const box = circle.getBoundingClientRect();
    const x = box.left + box.width / 2, y = box.top + box.height / 2;
    const a = document.elementFromPoint(x, y).closest('a');
    return { x, y, href: a.getAttribute('href'), title: a.querySelector('title').textContent };
  });
  await page.mouse.click(dot.x, dot.y);
  const anchor = dot.href.replace(/&.*/, '');
  await page.waitForFunction((anchor) => location.hash.startsWith(anchor), {}, anchor);
  await pause(50);
  const target = await page.$eval(anchor, (row) => {
    const box = row.getBoundingClientRect();
    return { lab: row.cells[0].textContent.replace('\u26A0', ''), visible: box.top >= 0 && box.bottom <= innerHeight,
             marked: row.classList.contains('found') };
  });
  check(`a dot of the ${figure} leads to its row`, target.lab === dot.title.split(' ')[0] && target.marked,
        [dot, target]);
  check(`the row a dot of the ${figure} leads to is shown in the window`, target.visible, target);
}

async function detailChecks(page) {
  await page.$eval('input.filter', (input) => { input.value = ''; input.dispatchEvent(new Event('input')); });
  await pause(50);
  await page.click('#s1-r3 td:nth-child(4)');
  await page.waitForFunction(() => location.hash.startsWith('#s1-d3'));
  const detail = await page.$eval('#s1-d3', (d) => {
    const svg = d.querySelector('svg.distribution');
    const box = svg.getBoundingClientRect();
    const facts = {};
    d.querySelectorAll('table.facts tr').forEach((tr) => {
      if (tr.cells.length > 1) facts[tr.cells[0].textContent] = [...tr.cells].slice(1).map((c) => c.textContent);
    });
    return { display: getComputedStyle(d).display, width: box.width, height: box.height,
             bars: svg.querySelectorAll('rect').length, texts: [...svg.querySelectorAll('text')].map((t) => t.textContent),
             frame: svg.querySelector('use') && svg.querySelector('use').getAttribute('href'),
             classes: d.querySelectorAll('table.frequencies tbody tr').length,
             marked: [...d.querySelectorAll('table.frequencies tr.filled td:last-child')].map((td) => td.textContent),
             facts };
  });
  check('opening a row shows its picture over the shared frame',
        detail.display === 'block' && detail.width > 300 && detail.height > 150 && detail.bars > 10 &&
        detail.frame === '#frame', detail);
  check('the picture carries median, mean and sorting in its caption',
        detail.texts.includes('median -1.03 \u03C6   mean -0.57 \u03C6   sorting 2.06 \u03C6'), detail.texts);
  check('the detail lists the 19 classes, the filled ones marked',
        detail.classes === 19 && detail.marked.length > 0 && detail.marked.every((m) => m === 'filled' || m === 'raised'),
        detail);
  // AHE003: F11,P7,C4,LAB,2,8,98,40.2,-70.4,DREDGE,SITE 4,8,0,2,33.0
  const fields = { 'Field ID': 'F11', 'Project ID': 'P7', 'Cruise ID': 'C4', 'Date (month/day/year)': '2/8/98',
                   Latitude: '40.2', Longitude: '-70.4', Depth: '8', Top: '0', Bottom: '2', 'Sample device': 'DREDGE',
                   Location: 'SITE 4', 'Sample weight': '33.0', 'Textural group': 'sandy gravel' };
  for (const [name, text] of Object.entries(fields)) {
    check(`the detail shows the sample's ${name}`, detail.facts[name] && detail.facts[name][0] === text,
          detail.facts[name]);
  }
  const stats = detail.facts;
  check('the detail shows the statistics as reported, graphic with their terms, and logarithmic',
        stats.Median[0] === '-1.03' && stats.Mean[0] === '-0.57' && stats.Sorting[0] === '2.06' &&
        stats.Sorting[2] === 'very poorly sorted' && stats.Mean[2] !== '' && stats.Kurtosis[3] !== '', stats);
  await page.screenshot({ path: path.join(scratch, 'detail.png') });
  if (docsDir) fs.copyFileSync(path.join(scratch, 'detail.png'), path.join(docsDir, 'report-detail-AHE003.png'));
  await page.click('#s1-d3 .close a');
  await pause(50);
  check('closing the detail hides it', (await page.$('#s1-d3')) === null);
  await page.keyboard.press('Escape');
}

// The column groups: hidden and shown, the choice in the fragment beside
// the anchors, and a link that reopens the same view.
async function viewChecks(browser, file) {
  const { page, seen } = await open(browser, file);
  await page.click('fieldset.groups input[value="moments"]');
  await page.click('fieldset.groups input[value="reported"]');
  const titles = await headings(page);
  check('hiding a group hides its columns',
        !titles.some((t) => columnGroups.moments.includes(t) || columnGroups.reported.includes(t)) &&
        columnGroups.graphic.every((t) => titles.includes(t)), titles);
  const hash = await page.evaluate(() => location.hash);
  check('the view is kept in the fragment', hash === '#view=sample,fractions,graphic', hash);
  const link = await page.$eval('#s1-r2 a.open', (a) => a.getAttribute('href'));
  check("a row's detail link keeps the view beside its anchor", link === '#s1-d2&view=sample,fractions,graphic', link);
  await page.click('figure.ternary a circle');
  await pause(100);
  const afterDot = await page.evaluate(() => location.hash);
  check('a dot leads to its row and the view stays', /^#s1-r\d+&view=sample,fractions,graphic$/.test(afterDot),
        afterDot);
  await page.close();
  // The same address opened afresh: the same view, the detail open.
  const again = await open(browser, file, { hash: '#s1-d2&view=sample,fractions,graphic' });
  const reopened = await headings(again.page);
  const boxes = await again.page.$$eval('fieldset.groups input', (all) => all.map((box) => box.checked));
  check('a link reopens the same view', JSON.stringify(reopened) === JSON.stringify(titles) &&
        JSON.stringify(boxes) === '[true,true,false,true,false]', [reopened, boxes]);
  const open2 = await again.page.$eval('#s1-d2', (d) => getComputedStyle(d).display);
  check('and the detail it names', open2 === 'block', open2);
  check('views and links raise no error', seen.errors.length === 0 && again.seen.errors.length === 0,
        seen.errors.concat(again.seen.errors));
  await again.page.close();
}

// No sideways scroll of the page at the three widths; only the table's box
// scrolls, the lab number staying in view.
async function widthChecks(browser, file) {
  for (const width of [1024, 1400, 1920]) {
    const { page } = await open(browser, file, { width });
    const sizes = await page.evaluate(() => {
      const root = document.documentElement, box = document.querySelector('.table-box');
      return { scroll: root.scrollWidth, client: root.clientWidth, boxRight: box.getBoundingClientRect().right,
               tableWider: box.scrollWidth > box.clientWidth };
    });
    check(`nothing scrolls sideways at ${width} px`, sizes.scroll <= sizes.client && sizes.boxRight <= sizes.client,
          sizes);
    if (sizes.tableWider) {
      const sticky = await page.evaluate(() => {
        const box = document.querySelector('.table-box');
        box.scrollLeft = 400;
        box.dispatchEvent(new Event('scroll'));
        const cell = box.querySelector('tbody tr.row td');
        return Math.abs(cell.getBoundingClientRect().left - box.getBoundingClientRect().left);
      });
      check(`the lab number stays in view when the table scrolls at ${width} px`, sticky <= 2, sticky);
    }
    await page.close();
  }
}

// The printed page as the browser's PDF holds it: every shown column title
// in the table's text, the table in landscape, and each detail on a page of
// its own with its picture's caption, its last class and its statistics.
async function printChecks(browser, file) {
  const pdftotext = findProgram('pdftotext');
  if (!pdftotext) {
    console.log('SKIPPED: the printed page (pdftotext from poppler-utils is not installed)');
    return;
  }
  const pageText = (pdf, k) => execFileSync(pdftotext, ['-raw', '-f', String(k), '-l', String(k), pdf, '-'],
                                            { encoding: 'utf8' }).replace(/\s+/g, ' ');
  for (const [format, hidden] of [['A4', []], ['Letter', ['moments']]]) {
    const hash = hidden.length ? '#view=' + Object.keys(columnGroups).filter((g) => !hidden.includes(g)).join(',') : '';
    const { page } = await open(browser, file, { hash });
    const pdf = path.join(scratch, `printed-${format}.pdf`);
    await page.pdf({ path: pdf, format });
    await page.close();
    const info = execFileSync(findProgram('pdfinfo') || 'pdfinfo', [pdf], { encoding: 'utf8' });
    const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    const texts = [];
    for (let k = 1; k <= pages; ++k) texts.push(pageText(pdf, k));
    const isTablePage = (text) => text.includes('Lab number') && (text.match(/AHE0\d\d/g) || []).length >= 5 &&
                                  !text.includes('Extrapolation');
    const tablePages = texts.filter(isTablePage);
    const table = tablePages.join(' ');
    for (const [group, titles] of Object.entries(columnGroups)) {
      for (const title of titles) {
        const shown = !hidden.includes(group);
        check(`printed on ${format}, the table ${shown ? 'holds' : 'leaves out'} ${title}`,
              table.includes(title) === shown, title);
      }
    }
    const landscape = execFileSync('pdfinfo', ['-f', '1', '-l', String(pages), pdf], { encoding: 'utf8' })
      .split('\n').filter((line) => /^Page\s+\d+ size/.test(line)).map((line) => {
        const [, w, h] = /([\d.]+) x ([\d.]+)/.exec(line);
        return Number(w) > Number(h);
      });
    const firstTable = texts.findIndex(isTablePage);
    check(`printed on ${format}, the table is in landscape`, firstTable >= 0 && landscape[firstTable], landscape);
    check(`printed on ${format}, the table's header is on each of its pages`,
          tablePages.length >= 1 && tablePages.every((text) => text.includes('Graphic mean')), tablePages.length);
    const detailPages = texts.filter((text) => /Sample AHE0\d\d /.test(text) && text.includes('Extrapolation'));
    check(`printed on ${format}, each detail has a page of its own`,
          detailPages.length === 30 && detailPages.every((text) => text.match(/Sample AHE0\d\d /g).length === 1),
          detailPages.length);
    const whole = detailPages.filter((text) => text.includes('median') && text.includes('0.122 \u00B5m') &&
                                               text.includes('Kurtosis') && text.includes('Sample weight'));
    check(`printed on ${format}, nothing of a detail falls off its page`, whole.length === 30, whole.length);
  }
}

async function mapAndChartChecks(page) {
  const map = await page.$$eval('figure.map a', (links) => links.map((a) => {
    const c = a.querySelector('circle');
    return { href: a.getAttribute('href'), lab: a.querySelector('title').textContent.split(' ')[0],
             x: Number(c.getAttribute('cx')), y: Number(c.getAttribute('cy')) };
  }));
  const labs = await page.evaluate(() => {
    const rows = JSON.parse(document.querySelector('script.records').textContent).filter(Array.isArray);
    return rows.map((row) => row[0]);
  });
  check('the map has a dot per sample with a usable position', map.length === 30, map.length);
  check("each map dot leads to its sample's row",
        map.every((dot) => dot.href.startsWith('#s1-r') && labs[Number(dot.href.slice(5)) - 1] === dot.lab), map[0]);
  const places = new Set(map.map((dot) => dot.x.toFixed(1) + ',' + dot.y.toFixed(1)));
  check('repeated stations are fanned apart', places.size === map.length, [places.size, map.length]);
  const pair = map.filter((dot) => dot.lab === 'AHE001' || dot.lab === 'AHE008');
  check('and stay beside their position', pair.length === 2 &&
        Math.hypot(pair[0].x - pair[1].x, pair[0].y - pair[1].y) < 12, pair);
  const graticule = await page.$$eval('figure.map text', (all) => all.map((t) => t.textContent));
  check('the map has a graticule with degree labels', graticule.some((t) => /^\d+(\.\d+)?°N$/.test(t)) &&
        graticule.some((t) => /^\d+(\.\d+)?°W$/.test(t)), graticule);
  const chart = await page.$$eval('figure.bivariate a', (links) => links.map((a) => a.getAttribute('href')));
  check('the chart of graphic mean against sorting has a dot per sample that has both', chart.length === 30,
        chart.length);
}

async function examplePage(browser) {
  const file = reportOf('examples', exampleLines.join('\n') + '\n');
  const { page, seen } = await open(browser, file);
  check('the page loads without a console error', seen.errors.length === 0, seen.errors);
  check('the page asks for nothing beyond itself', seen.requests.length === 0, seen.requests);
  const name = await page.$eval('section.pass h2', (h2) => h2.textContent);
  check('the section names the sample file as it was given', name === 'SAMPLES.PG', name);
  if (docsDir) {
    await page.screenshot({ path: path.join(docsDir, 'report-SAMPLES.PG.png'),
                            clip: { x: 0, y: 0, width: 1400, height: 2300 } });
  }
  await tableChecks(page);
  await mapAndChartChecks(page);
  await dotLeadsToItsRow(page, 'figure.ternary');
  await dotLeadsToItsRow(page, 'figure.map');
  await dotLeadsToItsRow(page, 'figure.bivariate');
  await detailChecks(page);
  check('no error while clicking, sorting, filtering and opening', seen.errors.length === 0, seen.errors);
  check('and no request', seen.requests.length === 0, seen.requests);
  await page.close();
  await viewChecks(browser, file);
  await widthChecks(browser, file);
  await printChecks(browser, file);
}

// Positions: missing, not a number, out of range, 0,0 together, and a run
// across the 180th meridian drawn on its shorter side.
async function mapPage(browser) {
  const positions = [['', '-70.1'], ['abc', '-70.1'], ['95', '-70.1'], ['0', '0'], ['1e999', '10'],
                     ['-17.5', '179.5'], ['-17.6', '-179.6'], ['-17.7', '179.9'], ['-17.5', '179.5']];
  const lines = positions.map(([lat, lon], k) =>
    withFields(exampleLines[k], { 1: 'M' + String(k + 1).padStart(2, '0'), 9: lat, 10: lon }));
  const { page, seen } = await open(browser, reportOf('map', lines.join('\n') + '\n'));
  const dots = await page.$$eval('figure.map a', (links) => links.map((a) => ({
    lab: a.querySelector('title').textContent.split(' ')[0], x: Number(a.querySelector('circle').getAttribute('cx')) })));
  check('a position missing, not a number, out of range or 0,0 is left out',
        dots.map((d) => d.lab).sort().join() === 'M06,M07,M08,M09', dots);
  const x = Object.fromEntries(dots.map((d) => [d.lab, d.x]));
  check('a run across the 180th meridian is drawn on its shorter side',
        x.M06 < x.M08 && x.M08 < x.M07 && x.M07 - x.M06 < 700, x);
  const labels = await page.$$eval('figure.map text', (all) => all.map((t) => t.textContent));
  check('the graticule names the degrees either side of 180', labels.some((t) => t.endsWith('°E') || t === '180°') &&
        labels.some((t) => t.endsWith('°W') || t === '180°'), labels);
  const note = await page.$eval('figure.map', (f) => f.textContent);
  check('the map says how many samples it leaves out', note.includes('5 samples have no usable position'), note);
  await page.close();
  const none = positions.slice(0, 5).map(([lat, lon], k) => withFields(exampleLines[k], { 9: lat, 10: lon }));
  const empty = await open(browser, reportOf('nomap', none.join('\n') + '\n'));
  const line = await empty.page.$eval('figure.map', (f) => [f.querySelectorAll('svg').length, f.textContent]);
  check('a section without a usable position has a line instead of a map',
        line[0] === 0 && line[1].includes('No sample of this file has a usable position'), line);
  check('the maps raise no error', seen.errors.length === 0 && empty.seen.errors.length === 0, seen.errors);
  await empty.page.close();
}

// Above the limit: every row, details only for the first N and the first N
// warned ones, a line at the top, and a page that stays small.
async function limitPage(browser) {
  // The records of SAMPLES.PG on a line of their own that pass the checks.
  const accepted = exampleLines.slice(0, 31).filter((line) => !/^AHE0(12|20),/.test(line));
  const lines = [];
  for (let k = 0; k < 300; ++k) {
    const line = accepted[k % accepted.length];
    // Every 40th record holds 12 % in the open coarsest class: a warning.
    const warned = k % 40 === 39 ? withFields(AHE002, { 1: 'W' + k }) : null;
    lines.push(warned || withFields(line, { 1: 'L' + String(k).padStart(3, '0') }));
  }
  const samples = lines.join('\n') + '\n';
  const small = reportOf('limit', samples, ['--report-details', '20']);
  const whole = reportOf('nolimit', samples);
  const { page, seen } = await open(browser, small);
  const line = await page.$eval('#details-limit', (p) => p.textContent);
  check('a line at the top says which details are kept',
        line.includes('first 20 samples of the run and for the first 20 with a warning: 273 of the 300 samples have none'),
        line);
  const top = await page.evaluate(() => document.getElementById('details-limit').getBoundingClientRect().top <
                                        document.querySelector('section.pass').getBoundingClientRect().top);
  check('the line stands above the sections', top);
  const linked = await page.evaluate(() => {
    const rows = JSON.parse(document.querySelector('script.records').textContent).filter(Array.isArray);
    return rows.map((row, r) => [row[0], row.length > 30, r]);
  });
  const withDetail = linked.filter(([, detail]) => detail).map(([lab]) => lab);
  check('details for the first 20 records and the first 20 warned ones',
        withDetail.length === 27 && withDetail.slice(0, 20).every((lab, k) => lab === 'L' + String(k).padStart(3, '0')) &&
        withDetail.slice(20).every((lab) => lab.startsWith('W')), withDetail);
  await page.$eval('input.filter', (input) => { input.value = 'L250'; input.dispatchEvent(new Event('input')); });
  await pause(50);
  const past = await page.$eval('#samples-1 tbody tr.row', (row) => [row.querySelector('a'), row.className]);
  check('a row past the limit has no detail link', past[0] === null && past[1].includes('plain'), past);
  await page.click('#samples-1 tbody tr.row td:nth-child(3)');
  await pause(50);
  check('and a click on it opens nothing', (await page.$('section.detail')) === null);
  // What a row and a detail cost: a page of one record without its detail
  // holds what every page holds.
  const bare = fs.statSync(reportOf('one', lines[0] + '\n', ['--report-details', '0'])).size;
  const none = fs.statSync(reportOf('none', samples, ['--report-details', '0'])).size;
  const sizes = { bare, none, limited: fs.statSync(small).size, all: fs.statSync(whole).size };
  const perRow = (none - bare) / 299, perDetail = (sizes.all - none) / 300;
  check('a row costs the page its data and its dot, not a drawing', perRow < 450, { perRow, sizes });
  check('a detail costs the page its data, not a drawing', perDetail < 900, { perDetail, sizes });
  check('above the limit the page holds the details it keeps and no more',
        Math.abs(sizes.limited - none - 27 * perDetail) < 0.1 * 27 * perDetail, sizes);
  check('the limited page raises no error', seen.errors.length === 0, seen.errors);
  await page.close();
}

// A section per sample file, each with its own table, and links that lead
// to the rows of their own section; a file that cannot be read has a line
// of the run's table and no section.
async function sectionsPage(browser) {
  const first = exampleLines.slice(0, 3).join('\n') + '\n', second = exampleLines.slice(3, 8).join('\n') + '\n';
  const { page, seen } = await open(browser, reportOf('sections', [['A.PG', first], ['B.PG', second]]));
  const sections = await page.$$eval('section.pass', (all) =>
    all.map((s) => [s.id, s.querySelector('h2').textContent, s.querySelector('.shown').textContent]));
  check('a section per sample file, each with its own rows', JSON.stringify(sections) ===
        JSON.stringify([['s1', 'A.PG', '3 of 3 samples'], ['s2', 'B.PG', '5 of 5 samples']]), sections);
  const dot = await page.$eval('#s2 figure.map a', (a) => [a.getAttribute('href'), a.querySelector('title').textContent]);
  await page.evaluate((href) => { location.hash = href; }, dot[0]);
  await pause(100);
  const row = await page.$eval(dot[0].replace(/&.*/, ''), (tr) => [tr.closest('table').id, tr.cells[0].textContent]);
  check("a dot of the second section leads to its own row", row[0] === 'samples-2' &&
        row[1] === dot[1].split(' ')[0], [dot, row]);
  const run = await page.$$eval('table.run tbody tr', (rows) => rows.map((tr) => tr.cells[0].textContent));
  check("the run's table names both files", JSON.stringify(run) === '["A.PG","B.PG"]', run);
  check('two sections raise no error', seen.errors.length === 0, seen.errors);
  await page.close();
}

async function hostilePage(browser) {
  const script = '<script>alert(1)</script>';
  let first = withFields(exampleLines[0], { 1: 'A"\'1', 2: script, 21: '"><img src=x onerror=alert(2)>',
                                            12: '</script><!--\xE2\x80\xA8<b>x</b>' });
  const rejected = withFields(exampleLines[11], { 1: '<b onmouseover=alert(3)>R</b>' });
  const { page, seen } = await open(browser, reportOf('hostile', [first, exampleLines[1], rejected].join('\n') + '\n'));
  const titles = await headings(page);
  const cells = await page.$eval('#samples-1 tbody tr.row', (row) => [...row.cells].map((cell) => cell.textContent));
  check('a lab number with quotes shows as written', cells[0] === 'A"\'1', cells[0]);
  check('a script in a field shows as its text', cells[titles.indexOf('Field ID')] === script, cells);
  check('markup in the recorded class shows as its text',
        cells[titles.indexOf('Recorded class')] === '"><img src=x onerror=alert(2)>', cells);
  const lab = await page.$eval('#rejected-1 tbody td', (cell) => cell.textContent);
  check('markup in a rejected lab number shows as its text', lab === '<b onmouseover=alert(3)>R</b>', lab);
  // The page's own scripts: its constants, the section's pass and records, its program.
  const scripts = await page.$$eval('script, img, b', (all) => all.map((e) => e.tagName + '.' + e.className));
  check('the fields add no element to the page', scripts.length === 4, scripts);
  await page.click('#samples-1 tbody tr.row td:nth-child(3)');
  await page.waitForFunction(() => location.hash.startsWith('#s1-d1'));
  const location = await page.$eval('#s1-d1', (d) => [...d.querySelectorAll('table.facts tr')]
    .filter((tr) => tr.cells[0].textContent === 'Location').map((tr) => tr.cells[1].textContent)[0]);
  check("the end of a script in the detail's data shows as its text", location === '</script><!--\u2028<b>x</b>',
        location);
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const opened = await page.$$eval('script, img, b', (all) => all.length);
  check('the details opened add no element from the fields either', opened === 4, opened);
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  await page.hover('#rejected-1 tbody td');
  await page.click('figure.ternary a circle');
  await page.click('figure.map a circle');
  await pause(200);
  check('nothing from the fields runs (no dialog opens)', seen.dialogs.length === 0, seen.dialogs);
  check('the page with such fields loads without an error', seen.errors.length === 0, seen.errors);
  check('and asks for nothing', seen.requests.length === 0, seen.requests);
  await page.close();
}

// AHE002 of SAMPLES.PG with 12 % in the open coarsest class.
const AHE002 = withFields(exampleLines[1], { 67: '12' });

async function main() {
  const executablePath = findProgram('chromium');
  if (!executablePath) {
    console.log('SKIPPED: no chromium on PATH (scripts/install-deps installs it)');
    process.exit(77);
  }
  const userDataDir = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${userDataDir}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath, headless: true, args, userDataDir });
  try {
    await examplePage(browser);
    await mapPage(browser);
    await limitPage(browser);
    await sectionsPage(browser);
    await hostilePage(browser);
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
