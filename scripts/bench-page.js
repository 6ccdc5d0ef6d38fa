// The report page in Debian's chromium, timed as a reader waits for it:
// the page's own marks (its script started, its first rows shown, its charts
// drawn) from the start of the navigation, then sorts by a click on a
// heading of each kind of column and filters by a few texts, each to the
// next frame drawn after it. Run by scripts/bench-page; puppeteer-core from
// tests/browser.
// Usage: node bench-page.js PAGE.html COUNT
'use strict';
const path = require('path');
const fs = require('fs');
const puppeteer = require(path.join(__dirname, '..', 'tests', 'browser', 'node_modules', 'puppeteer-core'));

const [file, count] = process.argv.slice(2);
const repeats = 5;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const userDataDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'grainsize-bench-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                `--user-data-dir=${userDataDir}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir,
                                           protocolTimeout: 600000 });
  try {
    const loads = [];
    let page;
    for (let k = 0; k < 3; ++k) {
      if (page) await page.close();
      page = await browser.newPage();
      await page.setViewport({ width: 1400, height: 1000 });
      await page.goto('file://' + file, { waitUntil: 'load', timeout: 0 });
      await page.waitForFunction(() => document.documentElement.getAttribute('data-charts') === 'drawn',
                                 { timeout: 0 });
      loads.push(await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0].startTime;
        return { script: mark('script started'), rows: mark('rows shown'), charts: mark('charts drawn') };
      }));
    }
    // A number column, a text column, a class column, a text of the file
    // that sorts as a number: each clicked `repeats` times (either way).
    const sorts = await page.evaluate(async (repeats) => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const times = {};
      for (const title of ['Median \u03C6', 'Lab number', 'Class', 'Latitude']) {
        const k = [...document.querySelectorAll('#samples-1 thead th')].findIndex((th) => th.textContent === title);
        times[title] = [];
        for (let r = 0; r < repeats; ++r) {
          const th = document.querySelectorAll('#samples-1 thead th')[k];
          const start = performance.now();
          th.click();
          await frame();
          times[title].push(performance.now() - start);
        }
      }
      return times;
    }, repeats);
    const filters = await page.evaluate(async () => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const input = document.querySelector('input.filter');
      const times = {};
      for (const text of ['s', 'silty clay', '41.', 'S00012', '']) {
        const start = performance.now();
        input.value = text;
        input.dispatchEvent(new Event('input'));
        await new Promise((resolve) => requestAnimationFrame(resolve));
        await frame();
        times[text || '(cleared)'] = performance.now() - start;
      }
      return times;
    });
    const size = fs.statSync(file).size;
    const ms = (value) => `${Math.round(value)} ms`;
    console.log(`page of ${count} samples, ${(size / 1e6).toFixed(1)} MB:`);
    console.log(`  loaded (median of 3): script started ${ms(median(loads.map((l) => l.script)))}, ` +
                `first rows shown ${ms(median(loads.map((l) => l.rows)))}, ` +
                `charts drawn ${ms(median(loads.map((l) => l.charts)))}`);
    console.log('  sort, median of ' + repeats + ': ' +
                Object.entries(sorts).map(([title, times]) => `${title} ${ms(median(times))}`).join(', '));
    console.log('  filter: ' + Object.entries(filters).map(([text, time]) => `'${text}' ${ms(time)}`).join(', ') +
                ' (the first builds the rows\' texts)');
    await page.close();
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
